/*
 * Runs the cloud backend against real files in the data folder: sign-in, uploads merged into one
 * JSON save, damaged saves, and a remote configuration read at start. The service's calls return
 * tasks, which the fixture finishes by ticking a world. Init comes first and then an anonymous
 * sign-in, without which an upload is refused. A second service object plays the next launch and
 * reads what the first one wrote.
 */
#include "game/services/backend/cloud_backend_service.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/testing/expected_errors.h"

namespace game {
namespace {

class CloudBackendServiceTest : public ::testing::Test {
 protected:
  // Ticks the world up to five times until the task is done, then hands back its result. A task
  // that needs longer fails the test, and one that ended in an error throws from result().
  template <typename T>
  T Await(engine::Task<T> task) {
    for (int i = 0; i < 5 && !task.done(); ++i) world.Tick();
    EXPECT_TRUE(task.done());
    return task.result();
  }
  // Returns nothing because the ASSERT macros need a void function. A failed one leaves just this
  // helper, and the calling test runs on.
  void SignIn(CloudBackendService& service) {
    ASSERT_TRUE(Await(service.Init({})));
    ASSERT_TRUE(Await(service.Authenticate(true, "")));
  }

  engine::World world;
  CloudBackendService backend;
};

TEST_F(CloudBackendServiceTest, SignsInAnonymouslyAndRefusesPlatformSignIns) {
  EXPECT_TRUE(Await(backend.Init({})));
  EXPECT_EQ(backend.State(), DependencyState::Initialized);
  EXPECT_FALSE(backend.Authenticated());
  EXPECT_TRUE(Await(backend.Authenticate(true, "")));
  EXPECT_TRUE(backend.Authenticated());

  engine::ExpectErrorLog("BackendService: sign-in with a platform token is not available");
  engine::ExpectErrorLog("BackendService: sign-in without a token is not implemented");
  // A refused platform sign-in also ends the anonymous one: Authenticated() goes from true to
  // false, so the next step has to sign in anew.
  EXPECT_FALSE(Await(backend.Authenticate(false, "code")));
  EXPECT_FALSE(backend.Authenticated());

  // Without a token the service is not asked at all: false, and the anonymous sign-in stands.
  ASSERT_TRUE(Await(backend.Authenticate(true, "")));
  EXPECT_FALSE(Await(backend.Authenticate(false, "")));
  EXPECT_TRUE(backend.Authenticated());
}

TEST_F(CloudBackendServiceTest, RefusesASecondInit) {
  Await(backend.Init({}));
  engine::Task<bool> again = backend.Init({});
  // The refusal needs no tick. The call itself does not throw; the error waits in the finished
  // task until result() is asked for.
  ASSERT_TRUE(again.done());
  EXPECT_THROW(again.result(), std::logic_error);
}

TEST_F(CloudBackendServiceTest, MergesUploadsInCallOrderAndKeepsThemAcrossALaunch) {
  SignIn(backend);
  EXPECT_TRUE(Await(backend.UploadData("legacy_data", R"({"levels":[1,2],"name":"Ada"})")));
  // With a key given twice in one upload the later value wins, so stars ends as 5 and not 3.
  EXPECT_TRUE(Await(backend.UploadData({{"stars", "3"}, {"consent", "true"}, {"stars", "5"}})));

  CloudBackendService relaunched;
  SignIn(relaunched);
  EXPECT_EQ(Await(relaunched.Download("legacy_data")), R"({"levels":[1,2],"name":"Ada"})");
  EXPECT_EQ(Await(relaunched.Download("stars")), "5");
  EXPECT_EQ(Await(relaunched.Download("consent")), "true");
  EXPECT_EQ(Await(relaunched.Download("never_written")), std::nullopt);
  // Values are stored as JSON and not as quoted text, and keys keep the place of their first
  // appearance: stars stays before consent although its last value came after it.
  EXPECT_EQ(engine::ReadFile(relaunched.SaveFile()).bytes,
            R"({"legacy_data":{"levels":[1,2],"name":"Ada"},"stars":5,"consent":true})");
}

// An upload in play must not wait for the disk: the service is the save's one writer, so once it
// holds the save it merges each upload into that, and a new launch reads what it wrote.
TEST_F(CloudBackendServiceTest, MergesEachUploadIntoTheSaveItHoldsWithoutReadingTheFileAgain) {
  SignIn(backend);
  EXPECT_TRUE(Await(backend.UploadData("stars", "3")));
  // Cuts the file short behind the service's back. An upload that read it again would lose stars;
  // merging into the save in memory writes both keys back.
  engine::WriteFileAtomic(backend.SaveFile(), "{\"stars\":");
  EXPECT_TRUE(Await(backend.UploadData("consent", "true")));
  EXPECT_EQ(Await(backend.Download("stars")), "3");

  CloudBackendService relaunched;
  SignIn(relaunched);
  EXPECT_EQ(Await(relaunched.Download("stars")), "3");
  EXPECT_EQ(Await(relaunched.Download("consent")), "true");
}

TEST_F(CloudBackendServiceTest, ReportsUploadsThatCannotBeStored) {
  // The messages come in another order than they are declared: the missing sign-in is met first,
  // and the empty payload after it.
  engine::ExpectErrorLog("UploadData, dictionary is null or empty");
  engine::ExpectErrorLog("Failed to save data: the player is not signed in");
  engine::ExpectErrorLog("Failed to save data: the value of bad is not JSON");
  engine::ExpectErrorLog("Failed to save data: could not write");
  Await(backend.Init({}));
  EXPECT_FALSE(Await(backend.UploadData("stars", "3")));
  Await(backend.Authenticate(true, ""));
  EXPECT_FALSE(Await(backend.UploadData(std::vector<IBackendService::Entry>{})));
  EXPECT_FALSE(Await(backend.UploadData({{"stars", "3"}, {"bad", "{nope"}})));
  EXPECT_EQ(Await(backend.Download("stars")), std::nullopt);  // nothing of a refused payload

  // A file where the save's folder should be makes every write fail.
  engine::MakeFolders(backend.SaveFile().parent_path().parent_path());
  // Just the grandparent folder was made above, which leaves the folder's own path free for this
  // file.
  engine::WriteFileAtomic(backend.SaveFile().parent_path(), "");
  EXPECT_FALSE(Await(backend.UploadData("stars", "3")));
}

TEST_F(CloudBackendServiceTest, SetsADamagedSaveAsideAndReadsItAsEmpty) {
  engine::ExpectErrorLog("is damaged; starting it afresh");
  SignIn(backend);
  engine::MakeFolders(backend.SaveFile().parent_path());
  // The broken save is written after the sign-in and the download still meets it, so the file is
  // read at first use and not while signing in.
  engine::WriteFileAtomic(backend.SaveFile(), "{\"stars\":");
  EXPECT_EQ(Await(backend.Download("stars")), std::nullopt);
  // The damaged bytes move to a numbered side file, so the next upload does not overwrite them.
  EXPECT_TRUE(engine::FileExists(backend.SaveFile().string() + ".damaged-1"));
  EXPECT_TRUE(Await(backend.UploadData("stars", "4")));
  EXPECT_EQ(Await(backend.Download("stars")), "4");
}

TEST_F(CloudBackendServiceTest, ReadsTheRemoteConfigurationAtInitAndFallsBackPerKey) {
  // The file has to be there before Init, which is when it is read.
  engine::WriteFileAtomic(engine::DataFolder() / "remote_config.json",
                          R"({"ads_every":3,"gravity":9.5,"show_tips":true,"title":"Hi",
                              "nested":{"a":1},"huge":99999999999})");
  Await(backend.Init({}));
  const RemoteConfig& config = backend.RemoteConfiguration();
  EXPECT_EQ(config.GetInt("ads_every", 1), 3);
  EXPECT_FLOAT_EQ(config.GetFloat("gravity", 1), 9.5f);
  // An integer may be read as a float, 3 as 3.0, but not the reverse: gravity, 9.5, asked for as
  // an integer gives the fallback 7.
  EXPECT_FLOAT_EQ(config.GetFloat("ads_every", 1), 3.0f);
  EXPECT_TRUE(config.GetBool("show_tips", false));
  EXPECT_EQ(config.GetString("title", "x"), "Hi");
  // Absent, mistyped, nested or out of range: the caller's own value.
  EXPECT_EQ(config.GetInt("missing", 7), 7);
  EXPECT_EQ(config.GetInt("gravity", 7), 7);
  EXPECT_EQ(config.GetString("ads_every", "x"), "x");
  EXPECT_EQ(config.GetInt("nested", 7), 7);
  // 99999999999 does not fit a 32-bit integer, and the caller's 7 is returned instead of a wrapped
  // number.
  EXPECT_EQ(config.GetInt("huge", 7), 7);
}

TEST(RemoteConfig, ReadsNothingFromADamagedFile) {
  engine::ExpectErrorLog("is unreadable; using the game's own values");
  const auto file = engine::DataFolder() / "remote_config.json";
  // Valid JSON, but an array and not an object. Asking for key "0" shows that its elements cannot
  // be reached by position: the answer is the fallback 5, not 1.
  engine::WriteFileAtomic(file, "[1,2]");
  RemoteConfig config;
  config.Load(file);
  EXPECT_EQ(config.GetInt("0", 5), 5);
}

}  // namespace
}  // namespace game
