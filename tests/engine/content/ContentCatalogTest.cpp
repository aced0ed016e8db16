#include <gtest/gtest.h>

#include "engine/content/ContentCatalog.h"
#include "engine/runtime/Errors.h"

namespace {

using Engine::ContentCatalog;

const std::string kSha(64, 'a');

std::string Catalog(const std::string& bundles, const std::string& entries) {
  return R"({"format":1,"contentVersion":"1.4.0","bundles":[)" + bundles + R"(],"entries":[)" +
         entries + "]}";
}

std::string Bundle(const std::string& id, const std::string& deps = "",
                   const std::string& file = "") {
  return R"({"id":")" + id + R"(","file":")" + (file.empty() ? "bundles/" + id + ".bundle" : file) +
         R"(","size":10,"sha256":")" + kSha + R"(","deps":[)" + deps + "]}";
}

std::string Entry(const std::string& guid, const std::string& address, const std::string& bundle,
                  const std::string& labels = "") {
  return R"({"guid":")" + guid + R"(","address":")" + address + R"(","labels":[)" + labels +
         R"(],"type":"Sprite","bundle":")" + bundle + R"(","path":"x.png"})";
}

TEST(ContentCatalogTest, AKeyMatchesGuidAddressOrLabelAndTheClosurePutsDependenciesFirst) {
  const ContentCatalog catalog =
      ContentCatalog::Parse(Catalog(Bundle("shared") + "," + Bundle("ui", R"("shared")") + "," +
                                        Bundle("home", R"("ui","shared")"),
                                    Entry("g1", "Art/One", "ui", R"("boot")") + "," +
                                        Entry("g2", "Scenes/Home", "home", R"("boot")")));
  EXPECT_EQ(catalog.contentVersion, "1.4.0");
  EXPECT_EQ(catalog.Locate("g1").size(), 1u);
  EXPECT_EQ(catalog.Locate("Art/One").size(), 1u);
  EXPECT_EQ(catalog.Locate("boot").size(), 2u);
  EXPECT_TRUE(catalog.Locate("art/one").empty());  // ordinal
  EXPECT_TRUE(catalog.Locate("").empty());

  std::vector<std::string> order;
  for (const auto* bundle : catalog.BundleClosure(catalog.Locate("boot")))
    order.push_back(bundle->id);
  EXPECT_EQ(order, (std::vector<std::string>{"shared", "ui", "home"}));
  // The text form reads back the same.
  EXPECT_EQ(ContentCatalog::Parse(catalog.ToJson()).ToJson(), catalog.ToJson());
}

TEST(ContentCatalogTest, CataloguesThatWouldMisleadThePlayerAreRefused) {
  struct Case {
    const char* what;
    std::string json;
  };
  const std::vector<Case> cases = {
      {"not JSON", "{"},
      {"unknown format", R"({"format":2,"bundles":[],"entries":[]})"},
      {"bundle id climbing out of the cache", Catalog(Bundle(".."), "")},
      {"bundle id with a slash", Catalog(Bundle("a/b"), "")},
      {"bundle file climbing out", Catalog(Bundle("a", "", "../secret"), "")},
      {"absolute bundle file", Catalog(Bundle("a", "", "/etc/passwd"), "")},
      {"bad hash", Catalog(R"({"id":"a","file":"a.bundle","size":1,"sha256":"xyz"})", "")},
      {"negative size",
       Catalog(R"({"id":"a","file":"a.bundle","size":-1,"sha256":")" + kSha + R"("})", "")},
      {"unknown dependency", Catalog(Bundle("a", R"("nope")"), "")},
      {"bundle twice", Catalog(Bundle("a") + "," + Bundle("a"), "")},
      {"entry of an unknown bundle", Catalog(Bundle("a"), Entry("g", "x", "b"))},
      {"guid twice", Catalog(Bundle("a"), Entry("g", "x", "a") + "," + Entry("g", "y", "a"))},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(ContentCatalog::Parse(c.json, "test"), Engine::FormatError) << c.what;
  }
}

}  // namespace
