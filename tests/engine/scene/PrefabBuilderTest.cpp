/*
 * Builds prefab documents in code and checks that they read into the same objects as the
 * equivalent JSON text. Root, Child and Add hand out small builders that all write into the
 * document of one PrefabBuilder; Build reads that document into an inert tree, Instantiate copies
 * the tree, and ToJson gives the document as text. Inside a document, objects are named by handle
 * and assets by guid or address. Errors appear at two points: Set throws ArgumentError for values
 * JSON cannot hold, while Build throws FormatError with the path of the bad place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

#include "engine/runtime/Errors.h"
#include "engine/scene/PrefabBuilder.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::SceneTests {
namespace {

// Busy is 3 and not 1, so reading an enumerator by its position instead of its value would be
// noticed.
enum class BuilderMode : std::int32_t { Idle = 0, Busy = 3 };

// A struct inside a field, with a reference of its own, so handles must be resolved below the top
// level of a component too.
struct BuilderEntry {
  ENGINE_STRUCT_FIELDS(key_, target_)
  std::string key_;
  Ref<GameObject> target_;
};

// One field of every kind a builder writes.
class BuilderKinds final : public Behaviour {
  // Documents name these fields without the trailing underscore: level_ is set and read as
  // "level".
  ENGINE_COMPONENT(BuilderKinds, Behaviour)
  ENGINE_FIELDS_INLINE(flag_, level_, ratio_, label_, mode_, position_, cell_, tint_, tint32_, area_,
                names_, limit_, entry_, target_, part_, targets_, asset_)

 public:
  bool flag_ = false;
  std::int32_t level_ = 0;
  float ratio_ = 0.0f;
  std::string label_;
  BuilderMode mode_ = BuilderMode::Idle;
  Vector3 position_;
  Vector2Int cell_;
  Color tint_;
  Color32 tint32_;
  Rect area_;
  std::vector<std::string> names_;
  std::optional<float> limit_;
  BuilderEntry entry_;
  Ref<GameObject> target_;
  Ref<Component> part_;
  std::vector<Ref<GameObject>> targets_;
  // The popup leaves this one out, so it also shows what happens to a field that the document does
  // not mention.
  Ref<Object> asset_;
};

// A transform type of its own, as a RectTransform is.
class BuilderTransform final : public Transform {
  ENGINE_COMPONENT(BuilderTransform, Transform)
  ENGINE_FIELDS_INLINE(depth_)

 public:
  // A field beyond the inherited position and scale; all of them are set together on one
  // transform.
  float depth_ = 0.0f;
};

// A data asset that fields reference by guid.
class Palette final : public Object {
 public:
  // The tests own palettes through shared_ptr and hand the fields plain refs to them.
  Palette() : Object("Palette") {}
  std::string TypeName() const override { return "Palette"; }
};

class PrefabBuilderTest : public testing::Test {
 protected:
  // An empty journal at the start lets a test conclude from an empty journal that reading a prefab
  // ran no recorder callback.
  PrefabBuilderTest() { Journal::Clear(); }

  // A popup with a panel (inactive, with a recorder) holding a label; the popup's fields
  // point at both and at the recorder.
  void BuildPopup(PrefabBuilder& builder) {
    auto popup = builder.Root("Popup").SetLayer(5).SetTag("Dialog");
    popup.Transform("BuilderTransform")
        .Set("localPosition", Vector3(1, 2, 3))
        .Set("localScale", Vector3(2, 2, 2))
        .Set("depth", 4.5f);
    // Added now but filled further down, since its fields need the handles of the panel, the
    // recorder and the label, which do not exist yet.
    auto kinds = popup.Add<BuilderKinds>();
    auto panel = popup.Child("Panel").SetActive(false);
    auto recorder = panel.Add<Recorder>().Set("label", "Panel").Set("enabled", false);
    auto label = panel.Child("Label");
    label.Transform().Set("localPosition", Vector3(0, -1, 0));
    // "targets" is set twice on purpose. The first list holds an empty handle, which a reader
    // refuses, so a successful Build shows that the second list replaced it.
    kinds.Set("flag", true)
        .Set("level", 7)
        .Set("ratio", 0.25)
        .Set("label", std::string("Hello"))
        .Set("mode", BuilderMode::Busy)
        .Set("position", Vector3(0.5f, 0, -1))
        .Set("cell", Vector2Int(3, -4))
        .Set("tint", Color(1, 0.5f, 0, 1))
        .Set("tint32", Color32(255, 128, 0, 64))
        .Set("area", Rect(1, 2, 30, 40))
        .Set("names", std::vector<std::string>{"a", "b"})
        .Set("limit", std::optional<float>(9.5f))
        .Set("entry", BuilderEntry{"k", nullptr})
        .Set("target", panel.GetHandle())
        .Set("part", recorder.GetHandle())
        .Set("targets",
             std::vector<PrefabBuilder::Handle>{label.GetHandle(), {}, popup.GetHandle()})
        .Set("targets", std::vector<PrefabBuilder::Handle>{label.GetHandle(), popup.GetHandle()});
    // A declared struct with a reference inside, assembled by hand.
    FieldValue entry = FieldValue::MakeObject();
    // The struct type holds a Ref and has no room for a handle, so the object is put together from
    // the document's own field names, with Value turning each part into a field value.
    entry.Add("key", PrefabBuilder::Value("panel"));
    entry.Add("target", PrefabBuilder::Value(panel.GetHandle()));
    // Replaces the entry with key "k" set above, as a whole; the key reads back as "panel".
    kinds.Set("entry", entry);
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(PrefabBuilderTest, ABuiltTreeIsReadWithEveryKindOfField) {
  PrefabBuilder builder;
  BuildPopup(builder);
  auto prefab = builder.Build("Popup");
  Ref<GameObject> root = prefab->Root();
  EXPECT_FALSE(root->ActiveInHierarchy());  // an inert template, as from JSON
  // The tree contains a recorder, so an empty journal shows that Build woke nothing.
  EXPECT_TRUE(Journal::Lines().empty());
  EXPECT_EQ(root->Name(), "Popup");
  EXPECT_EQ(root->Layer(), 5);
  EXPECT_EQ(root->Tag(), "Dialog");
  // GetTransform returns the base type, and the cast succeeds only if the named transform type was
  // really created.
  Ref<BuilderTransform> transform = root->GetTransform().As<BuilderTransform>();
  ASSERT_TRUE(transform);
  EXPECT_EQ(transform->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(transform->LocalScale(), Vector3(2, 2, 2));
  EXPECT_FLOAT_EQ(transform->depth_, 4.5f);

  Ref<GameObject> panel = root->GetTransform()->GetChild(0)->GetGameObject();
  Ref<GameObject> label = panel->GetTransform()->GetChild(0)->GetGameObject();
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(label->GetTransform()->LocalPosition(), Vector3(0, -1, 0));
  EXPECT_EQ(panel->GetComponent<Recorder>()->Label(), "Panel");
  EXPECT_FALSE(panel->GetComponent<Recorder>()->Enabled());

  Ref<BuilderKinds> kinds = root->GetComponent<BuilderKinds>();
  ASSERT_TRUE(kinds);
  EXPECT_TRUE(kinds->flag_);
  EXPECT_EQ(kinds->level_, 7);
  EXPECT_FLOAT_EQ(kinds->ratio_, 0.25f);
  EXPECT_EQ(kinds->label_, "Hello");
  EXPECT_EQ(kinds->mode_, BuilderMode::Busy);
  EXPECT_EQ(kinds->position_, Vector3(0.5f, 0, -1));
  EXPECT_EQ(kinds->cell_, Vector2Int(3, -4));
  EXPECT_EQ(kinds->tint_, Color(1, 0.5f, 0, 1));
  EXPECT_EQ(kinds->tint32_, Color32(255, 128, 0, 64));
  EXPECT_EQ(kinds->area_, Rect(1, 2, 30, 40));
  EXPECT_EQ(kinds->names_, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(kinds->limit_, std::optional<float>(9.5f));
  EXPECT_EQ(kinds->entry_.key_, "panel");  // the later Set of a field wins
  EXPECT_EQ(kinds->entry_.target_, panel);
  EXPECT_EQ(kinds->target_, panel);
  EXPECT_EQ(kinds->part_, Ref<Component>(panel->GetComponent<Recorder>()));
  // The list keeps its order, and its second element points back to the object that carries the
  // component.
  EXPECT_EQ(kinds->targets_, (std::vector<Ref<GameObject>>{label, root}));
  EXPECT_FALSE(kinds->asset_.IsAssigned());  // not set: the constructor's value
}

TEST_F(PrefabBuilderTest, AnInstanceDumpsToJsonThatReadsBackToTheSameDump) {
  PrefabBuilder builder;
  BuildPopup(builder);
  Ref<GameObject> instance = Object::Instantiate(builder.Build()->Root());
  const std::string dump = PrefabData::Dump(instance);
  auto again = world_.LoadPrefab(dump);
  // Comparing dumps covers the whole tree at once, including fields that no test names. The search
  // for "depth" rules out two dumps that agree because both lack the data.
  EXPECT_EQ(PrefabData::Dump(again->Root()), dump);
  EXPECT_NE(dump.find(R"("depth":4.5)"), std::string::npos) << dump;

  // The document as text reads into the same tree as the document itself.
  auto fromText = world_.LoadPrefab(builder.ToJson());
  // Builds the same builder a second time, so Build must leave the document as it was.
  EXPECT_EQ(PrefabData::Dump(fromText->Root()), PrefabData::Dump(builder.Build()->Root()));
}

TEST_F(PrefabBuilderTest, LocalReferencesPointIntoEachInstance) {
  PrefabBuilder builder;
  BuildPopup(builder);
  auto prefab = builder.Build();
  Ref<GameObject> first = Object::Instantiate(prefab->Root());
  Ref<GameObject> second = Object::Instantiate(prefab->Root());
  // References that were merely copied would still point into the prefab. Each instance must find
  // its own panel and recorder, and the last target must be the instance itself.
  for (const Ref<GameObject>& instance : {first, second}) {
    Ref<BuilderKinds> kinds = instance->GetComponent<BuilderKinds>();
    Ref<GameObject> panel = instance->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_EQ(kinds->target_, panel);
    EXPECT_EQ(kinds->part_, Ref<Component>(panel->GetComponent<Recorder>()));
    EXPECT_EQ(kinds->entry_.target_, panel);
    EXPECT_EQ(kinds->targets_.back(), instance);
  }
  EXPECT_NE(first->GetComponent<BuilderKinds>()->target_,
            second->GetComponent<BuilderKinds>()->target_);
}

TEST_F(PrefabBuilderTest, AssetsAreNamedByGuidOrByContentAddress) {
  // The refs handed out by the resolver come from raw pointers, so both palettes have to stay in
  // scope until the last check on the prefab.
  auto palette = std::make_shared<Palette>();
  auto other = std::make_shared<Palette>();
  std::vector<std::string> asked;
  // Notes each question in the order asked, which is the root's component before the child's. An
  // address arrives with "@" in front, and that is how the resolver tells it from a guid.
  auto resolver = [&](std::string_view guid) -> Ref<Object> {
    asked.emplace_back(guid);
    if (guid == "9f0c00000000000000000000000000aa") return Ref<Object>(palette.get());
    if (guid == "@Art/Palettes/Night") return Ref<Object>(other.get());
    return nullptr;
  };
  PrefabBuilder builder;
  auto root = builder.Root("Holder");
  root.Add<BuilderKinds>().Set("asset",
                               PrefabBuilder::Asset::Guid("9f0c00000000000000000000000000aa"));
  root.Child("Night").Add<BuilderKinds>().Set("asset",
                                              PrefabBuilder::Asset::Address("Art/Palettes/Night"));
  auto prefab = builder.Build("Holder", resolver);
  EXPECT_EQ(prefab->Root()->GetComponent<BuilderKinds>()->asset_, Ref<Object>(palette.get()));
  EXPECT_EQ(prefab->Root()->GetTransform()->GetChild(0)->GetComponent<BuilderKinds>()->asset_,
            Ref<Object>(other.get()));
  EXPECT_EQ(asked,
            (std::vector<std::string>{"9f0c00000000000000000000000000aa", "@Art/Palettes/Night"}));
  // The source spelling of an address, which the content builder turns into a guid.
  EXPECT_NE(builder.ToJson().find(R"({"guid":"@Art/Palettes/Night"})"), std::string::npos);
  // Without a resolver, as from JSON: the place is named.
  try {
    builder.Build();
    // FAIL leaves the test by returning, not by throwing, so the catch below cannot take it for
    // the expected error.
    FAIL() << "a guid resolved without a resolver";
  } catch (const FormatError& error) {
    EXPECT_NE(std::string(error.what()).find("objects[0].components[0].fields.asset"),
              std::string::npos)
        << error.what();
  }
}

TEST_F(PrefabBuilderTest, WhatTheDocumentCannotHoldFailsTheReadWithItsPlaceNamed) {
  struct Case {
    const char* what;
    // The second builder is there for the rows that need a handle from a foreign document; the
    // others ignore it.
    std::function<void(PrefabBuilder&, PrefabBuilder& other)> build;
    const char* place;
  };
  const Case cases[] = {
      {"an unknown component type",
       [](PrefabBuilder& b, PrefabBuilder&) {
         b.Root("Root").Child("Child").Add<Recorder>();
         // The bad type sits under the second root, so the path must count roots: objects[1], then
         // its first child and that child's first component.
         b.Root("Second").Child("Child").Add("NoSuchType");
       },
       "objects[1].children[0].components[0].type"},
      {"a transform type that is not a Transform",
       [](PrefabBuilder& b, PrefabBuilder&) { b.Root().Transform("Recorder"); },
       "objects[0].transform"},
      {"a Transform among the components",
       [](PrefabBuilder& b, PrefabBuilder&) { b.Root().Add<BuilderTransform>(); },
       "objects[0].components[0]"},
      {"an empty handle",
       [](PrefabBuilder& b, PrefabBuilder&) {
         b.Root().Add<Holder>().Set("target", PrefabBuilder::Handle());
       },
       "objects[0].components[0].fields.target"},
      {"another builder's handle",
       [](PrefabBuilder& b, PrefabBuilder& other) {
         auto stranger = other.Root("Stranger");
         b.Root().Child("Child").Add<Holder>().Set("target", stranger.GetHandle());
       },
       "objects[0].children[0].components[0].fields.target"},
      {"another builder's handle in a list",
       [](PrefabBuilder& b, PrefabBuilder& other) {
         auto stranger = other.Root("Stranger");
         auto root = b.Root();
         // The first handle is valid and the second is foreign, so the error has to name element 1
         // and not just the field.
         root.Add<Holder>().Set(
             "targets", std::vector<PrefabBuilder::Handle>{root.GetHandle(), stranger.GetHandle()});
       },
       "objects[0].components[0].fields.targets[1]"},
      {"a handle of the wrong type",
       [](PrefabBuilder& b, PrefabBuilder&) {
         auto root = b.Root();
         auto holder = root.Add<Holder>();
         holder.Set("target", holder.GetHandle());  // a component in a GameObject field
       },
       "objects[0].components[0].fields.target"},
      {"a layer out of range", [](PrefabBuilder& b, PrefabBuilder&) { b.Root().SetLayer(32); },
       "objects[0].layer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // New builders for each row keep one broken document from affecting the next. The foreign
    // builder also outlives the Build that meets its handle.
    PrefabBuilder builder;
    PrefabBuilder other;
    c.build(builder, other);
    try {
      builder.Build();
      // Not fatal, so the text half of the row still runs.
      ADD_FAILURE() << "accepted";
    } catch (const FormatError& error) {
      EXPECT_NE(std::string(error.what()).find(c.place), std::string::npos) << error.what();
    }
    // The same document as text fails the same way.
    try {
      // ToJson must be able to write even a foreign or empty handle, in a form that the reader
      // then refuses at the same place.
      PrefabData::FromJson(builder.ToJson());
      ADD_FAILURE() << "accepted as text";
    } catch (const FormatError& error) {
      EXPECT_NE(std::string(error.what()).find(c.place), std::string::npos) << error.what();
    }
  }
}

TEST_F(PrefabBuilderTest, ValuesThatJsonCannotHoldAreRefusedWhenSet) {
  PrefabBuilder builder;
  auto kinds = builder.Root().Add<BuilderKinds>();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  EXPECT_THROW(kinds.Set("ratio", nan), ArgumentError);
  EXPECT_THROW(kinds.Set("position", Vector3(0, infinity, 0)), ArgumentError);
  // The bad number is inside an array here, so the check must look into nested values.
  EXPECT_THROW(kinds.Set("names", FieldValue::Array({FieldValue::Float(-infinity)})),
               ArgumentError);
  // A live object is named by handle or guid, never by a Ref.
  Ref<GameObject> live = world_.CreateObject("Live");
  EXPECT_THROW(kinds.Set("target", live), ArgumentError);
  Object::DestroyImmediate(live);
  // A destroyed object compares equal to null, yet its ref is refused; only the ref that was never
  // assigned is written as null.
  EXPECT_THROW(kinds.Set("target", live), ArgumentError);        // destroyed: no better
  kinds.Set("target", Ref<GameObject>());                        // none is null
  EXPECT_EQ(builder.ToJson().find("ratio"), std::string::npos);  // the refused values are not kept
  EXPECT_NE(builder.ToJson().find(R"("target":null)"), std::string::npos);
}

TEST_F(PrefabBuilderTest, SeveralRootsMakeASceneDocument) {
  PrefabBuilder builder;
  builder.Root("Camera").SetTag("MainCamera");
  auto canvas = builder.Root("Canvas");
  // The canvas builder was made before the move, so it must not depend on the address of the
  // PrefabBuilder it came from. The title added through it has to show up in what the moved
  // builder builds.
  PrefabBuilder moved = std::move(builder);
  canvas.Child("Title");  // an object's builder goes on working in the moved builder
  auto scene = moved.Build("Arena");
  ASSERT_EQ(scene->Roots().size(), 2u);
  EXPECT_EQ(scene->Roots()[0]->Tag(), "MainCamera");
  EXPECT_EQ(scene->Roots()[1]->GetTransform()->GetChild(0)->Name(), "Title");
  // Root() needs a document with a single root; with two of them the caller has to use Roots().
  EXPECT_THROW(scene->Root(), InvalidOperationError);
}

}  // namespace
}  // namespace Engine::SceneTests
