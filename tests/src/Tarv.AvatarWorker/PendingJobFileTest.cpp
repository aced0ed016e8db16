/*
 * Checks the file that hands one job to the worker: Save writes it as JSON, and TryLoadAndDelete
 * takes it back inside the editor. The folder deletion beside it is tested with paths it must
 * refuse and one it must carry out. The file's path and the editor flag are static state, so the
 * fixture sets the path anew for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Tarv.AvatarWorker/PendingJobFile.h"
#include "Tarv.AvatarWorker/PrintableText.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::AvatarWorker {
namespace {

namespace fs = std::filesystem;

// The folder "sub" is not created here, which leaves it to Save to make the missing parents.
class PendingJobFileTest : public ::testing::Test {
 protected:
  PendingJobFileTest() {
    folder_ = fs::path(Engine::Application::TemporaryCachePath()) / "pending";
    PendingJobFile::SetPath(folder_ / "sub" / "job.json");
  }
  void Write(const std::string& text) {
    fs::create_directories(PendingJobFile::Path().parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the test loads the file.
    std::ofstream(PendingJobFile::Path()) << text;
  }
  Orlith::Testing::TestWorld world_;
  fs::path folder_;
};

TEST_F(PendingJobFileTest, OutsideTheEditorTheFileIsNeitherReadNorDeleted) {
  // The editor flag is not touched in this test, which relies on its being off.
  PendingJob job;
  job.Appearance = AvatarAppearance{};
  PendingJobFile::Save(job);
  std::optional<PendingJob> loaded;
  EXPECT_FALSE(PendingJobFile::TryLoadAndDelete(loaded));
  EXPECT_FALSE(loaded.has_value());
  EXPECT_TRUE(fs::exists(PendingJobFile::Path()));
}

TEST_F(PendingJobFileTest, InsideTheEditorEveryFileIsDeletedAndOnlyOneWithAnAppearanceCounts) {
  Engine::Application::SetEditor(true);
  struct Case {
    const char* name;
    std::string text;
    bool counts;
    bool errorLogged;
  };
  // Valid JSON without an appearance is passed over without an error; malformed text logs one. All
  // four files are deleted, so a bad one is not met again at the next start.
  const Case cases[] = {
      {"with appearance",
       R"({"Appearance":{"PartKeyA":"hat"},"ContentVersion":"v2","OutputFolder":"out"})", true,
       false},
      {"without appearance", R"({"ContentVersion":"v2"})", false, false},
      {"null appearance", R"({"Appearance":null})", false, false},
      {"malformed", R"({"Appearance":)", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case logged, so that the error count below belongs to this case.
    world_.ClearLog();
    Write(c.text);
    std::optional<PendingJob> loaded;
    EXPECT_EQ(PendingJobFile::TryLoadAndDelete(loaded), c.counts);
    EXPECT_FALSE(fs::exists(PendingJobFile::Path()));
    EXPECT_EQ(world_.LogCount(Engine::LogType::Error) > 0, c.errorLogged);
    if (c.counts) {
      EXPECT_EQ(loaded->Appearance->PartKeyA, std::optional<std::string>("hat"));
      EXPECT_EQ(loaded->OutputFolder, std::optional<std::string>("out"));
    }
  }
  std::optional<PendingJob> none;
  EXPECT_FALSE(PendingJobFile::TryLoadAndDelete(none));  // no file
}

TEST_F(PendingJobFileTest, SaveWritesIndentedJsonAndAPathWithoutFolderNeedsNone) {
  PendingJob job;
  job.Appearance = AvatarAppearance{};
  job.Appearance->BodyColour = "#fff";
  PendingJobFile::Save(job);
  std::ifstream in(PendingJobFile::Path());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Two spaces of indent and one after the colon are part of what is checked.
  EXPECT_NE(text.find("\n  \"Appearance\": {"), std::string::npos) << text;

  // The current folder belongs to the whole process, so it is put back at the end. The checks in
  // between are EXPECTs, as an ASSERT would return before that.
  const fs::path cwd = fs::current_path();
  fs::create_directories(folder_ / "cwd");
  fs::current_path(folder_ / "cwd");
  // A bare name has an empty parent path, for which no folder can be created, so Save has to skip
  // that step.
  PendingJobFile::SetPath("bare.json");
  EXPECT_NO_THROW(PendingJobFile::Save(job));
  EXPECT_TRUE(fs::exists(folder_ / "cwd" / "bare.json"));
  fs::current_path(cwd);
}

TEST_F(PendingJobFileTest, FolderDeleteRefusesEmptyPathsRootsAndControlCharacters) {
  // The file system sees a path only up to a NUL: "<keep>\0/render" would empty <keep>.
  const fs::path keep = folder_ / "keep";
  fs::create_directories(keep);
  std::ofstream(keep / "kept.png") << "x";
  // "a/.." and "/tmp/.." look like folders but come down to the current folder and the root. The
  // NUL case needs its length of 8, since a string built from the literal alone would end at the
  // NUL.
  const std::string refused[] = {"",
                                 "/",
                                 "//",
                                 "/.",
                                 ".",
                                 "./",
                                 "a/..",
                                 "/tmp/..",
                                 keep.string() + std::string("\0/render", 8),
                                 keep.string() + "/render\n",
                                 keep.string() + "\x1b[2J"};
  for (const std::string& path : refused) {
    SCOPED_TRACE(PrintableText(path));
    EXPECT_THROW(PendingJobFile::RequireDeletableFolder(path), Engine::ArgumentError);
    EXPECT_THROW(PendingJobFile::DeleteFolderTree(path), Engine::ArgumentError);
  }
  // A refused path must leave the disk alone, also where its first part names a real folder.
  EXPECT_TRUE(fs::exists(keep / "kept.png"));
  const fs::path doomed = folder_ / "doomed";
  fs::create_directories(doomed / "inner");
  std::ofstream(doomed / "inner" / "f.png") << "x";
  PendingJobFile::DeleteFolderTree(doomed);
  EXPECT_FALSE(fs::exists(doomed));
  EXPECT_TRUE(fs::exists(folder_));
}

}  // namespace
}  // namespace Tarv::AvatarWorker
