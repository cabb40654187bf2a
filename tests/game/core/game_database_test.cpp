/*
 * Runs GameDatabase against real files in a data folder made for each fixture test, with a small
 * Logbook record beside the game's PlayerData. A codec turns a record into an NRBF value and back,
 * and loading hands the record to a callback, or calls nothing when there is none to give. The
 * fixture gathers error logs, so tests can compare what was reported with what was delivered. One
 * test starts the write queue: writes then land in order behind the calls, and failures are told
 * at DeliverLanded.
 */
#include "game/core/data/game_database.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/base64.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/storage/nrbf_writer.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/write_queue.h"
#include "engine/testing/expected_errors.h"
#include "fresh_game_data.h"
#include "game/progress/player_data.h"

namespace game {

// A small saved record for these tests: a pilot's logbook of flights.
struct Logbook {
  std::string pilot;
  std::vector<int> flights;
};

// Has to stand before the first save or load of a Logbook, since a specialisation must be declared
// before anything uses it.
template <>
struct NrbfCodec<Logbook> {
  static engine::nrbf::Value Write(const Logbook& book) {
    using namespace engine::nrbf;
    auto flights = std::make_shared<ArrayValue>();
    // Set apart from the elements, so that a book without flights still writes a typed, empty
    // array.
    flights->element = TypeSpec::Of(PrimitiveType::Int32);
    for (int flight : book.flights) flights->elements.push_back(Value::Int32(flight));
    auto root = std::make_shared<ClassValue>();
    root->name = "Game.Logbook";
    root->library = "Game";
    root->Add("pilot", TypeSpec::String(), Value::Text(book.pilot))
        .Add("flights", TypeSpec::ArrayOf(PrimitiveType::Int32), Value::Of(flights));
    return Value::Of(root);
  }
  // Gives nullopt when the root is not an object or has another class name, which the database
  // treats as damage. Missing members are milder: the pilot stays empty, and an element that is no
  // integer counts as 0, so the number of flights is kept.
  static std::optional<Logbook> Read(const engine::nrbf::Value& root) {
    if (!root.object || root.object->name != "Game.Logbook") return std::nullopt;
    Logbook book;
    if (const auto* pilot = root.object->Find("pilot")) book.pilot = pilot->AsText().value_or("");
    if (const auto* flights = root.object->Find("flights"); flights && flights->array)
      for (const auto& flight : flights->array->elements)
        book.flights.push_back(static_cast<int>(flight.AsInteger().value_or(0)));
    return book;
  }
};

namespace {

class GameDatabaseTest : public FreshGameData {
 protected:
  // The base class has already switched to the fresh data folder by now, and the members the sink
  // writes to are built.
  GameDatabaseTest() {
    sink = engine::log::AddSink([this](engine::log::Level level, std::string_view message) {
      if (level == engine::log::Level::Error) errors.emplace_back(message);
    });
  }
  // The sink holds this object's address, so it must go before the errors list does. A
  // destructor's body runs ahead of the members' destruction.
  ~GameDatabaseTest() override { engine::log::RemoveSink(sink); }

  // The callback writes to a local vector, so this relies on NewLoadData calling it before
  // returning. An empty result means that nothing was delivered.
  std::vector<Logbook> Load(const std::string& file) {
    std::vector<Logbook> delivered;
    database.NewLoadData<Logbook>(file, [&](Logbook& book) { delivered.push_back(book); });
    return delivered;
  }
  // The twin is the same record kept in the settings under the file's name, its bytes in Base64
  // because a setting is text.
  void StoreTwin(const std::string& file, const Logbook& book) {
    engine::StoredSettings::Instance().SetString(
        file, engine::Base64Encode(engine::nrbf::WriteNrbf(NrbfCodec<Logbook>::Write(book))));
  }

  GameDatabase database;
  engine::log::SinkId sink = 0;
  std::vector<std::string> errors;
};

TEST_F(GameDatabaseTest, ReadsBackTheLastRecordSavedEvenWhenItIsShorter) {
  ASSERT_TRUE(database.SaveData(Logbook{"Vantorr", {1, 2, 3, 4, 5, 6}}, "log.dat"));
  // Far shorter than the first record, so any bytes left over from that one would spoil the stream
  // or show up in the flights.
  ASSERT_TRUE(database.SaveData(Logbook{"V", {7}}, "log.dat"));
  const std::vector<Logbook> loaded = Load("log.dat");
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].pilot, "V");
  EXPECT_EQ(loaded[0].flights, std::vector<int>{7});
  EXPECT_TRUE(Load("nothing.dat").empty());
}

TEST_F(GameDatabaseTest, UsesTheStoredTwinOnlyWithoutAFileAndDropsItAfterASave) {
  StoreTwin("log.dat", Logbook{"Twin", {1}});
  EXPECT_EQ(Load("log.dat").at(0).pilot, "Twin");

  ASSERT_TRUE(database.SaveData(Logbook{"File", {2}}, "log.dat"));
  EXPECT_FALSE(engine::StoredSettings::Instance().HasKey("log.dat"));
  // The save has just removed the twin. Putting one back makes file and twin exist together, which
  // shows that the file wins.
  StoreTwin("log.dat", Logbook{"Old twin", {1}});
  const std::vector<Logbook> loaded = Load("log.dat");
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].pilot, "File");
}

TEST_F(GameDatabaseTest, SetsADamagedFileAsideAndDeliversNothingFromIt) {
  const std::filesystem::path file = engine::DataFolder() / "log.dat";
  engine::ExpectErrorLog("log.dat is damaged");
  ASSERT_EQ(engine::WriteFileAtomic(file, "not a record stream"), engine::FileError::None);
  EXPECT_TRUE(Load("log.dat").empty());
  EXPECT_FALSE(engine::FileExists(file));
  // The damaged bytes are moved to a numbered name and not deleted, which also frees the plain
  // name for the save below.
  EXPECT_TRUE(engine::FileExists(engine::DataFolder() / "log.dat.damaged-1"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("log.dat is damaged"), std::string::npos);

  ASSERT_TRUE(database.SaveData(Logbook{"Fresh", {}}, "log.dat"));
  EXPECT_EQ(Load("log.dat").at(0).pilot, "Fresh");
}

// Whatever a file holds that is not the record asked for is damage: nothing empty, a stream cut
// short, one whose root is a mere string, another record's stream. Each is kept aside in turn.
TEST_F(GameDatabaseTest, SetsAsideEmptyTruncatedAndForeignFilesAlike) {
  engine::ExpectErrorLog("log.dat is damaged");
  const std::string whole = engine::nrbf::WriteNrbf(NrbfCodec<Logbook>::Write({"Ace", {1, 2, 3}}));
  // Header (root 1), a string record 1 "hello", the end record.
  const std::string stringRoot(
      "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"
      "\x06\x01\x00\x00\x00\x05hello\x0b",
      29);
  // A sound stream of the wrong class: it can be parsed, and only the class name check in Read
  // turns it away.
  PlayerData other;
  other.playerID = "SOMEONE";
  const std::string otherRecord = engine::nrbf::WriteNrbf(NrbfCodec<PlayerData>::Write(other));
  const std::filesystem::path file = engine::DataFolder() / "log.dat";
  int aside = 0;
  // Each round writes the same name again, and the damaged file before it is already aside. The
  // numbers therefore climb from damaged-1 to damaged-4, with one error for each.
  for (const std::string& bytes :
       {std::string(), whole.substr(0, whole.size() / 2), stringRoot, otherRecord}) {
    ASSERT_EQ(engine::WriteFileAtomic(file, bytes), engine::FileError::None);
    EXPECT_TRUE(Load("log.dat").empty()) << "case " << aside;
    EXPECT_TRUE(
        engine::FileExists(engine::DataFolder() / ("log.dat.damaged-" + std::to_string(++aside))));
  }
  EXPECT_EQ(errors.size(), 4u);
  ASSERT_TRUE(database.SaveData(Logbook{"Fresh", {}}, "log.dat"));
  EXPECT_EQ(Load("log.dat").at(0).pilot, "Fresh");
}

TEST_F(GameDatabaseTest, ReportsAFailedWriteAsFalse) {
  // A plain file used as if it were a folder: nothing can be made below it, whatever rights the
  // user running the tests has.
  const std::filesystem::path blocker = engine::DataFolder() / "blocker";
  ASSERT_EQ(engine::WriteFileAtomic(blocker, "x"), engine::FileError::None);
  engine::SetDataFolder(blocker / "inside");
  engine::ExpectErrorLog("Cannot make the data folder");
  engine::ExpectErrorLog("GameDatabase: log.dat cannot be written to the disk");
  EXPECT_FALSE(database.SaveData(Logbook{"Nowhere", {}}, "log.dat"));
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back(), "GameDatabase: log.dat cannot be written to the disk");
  engine::SetDataFolder(blocker.parent_path());
}

TEST_F(GameDatabaseTest, DeletesWhatIsThereAndReportsWhatIsNot) {
  ASSERT_TRUE(database.SaveData(Logbook{"A", {}}, "log.dat"));
  EXPECT_TRUE(database.CheckForStoredRecord("log.dat"));
  database.DeleteStoredRecord("log.dat");
  EXPECT_FALSE(database.CheckForStoredRecord("log.dat"));
  engine::ExpectErrorLog("Cant Delete File: log.dat as it does not exist");
  // The second delete finds nothing. It logs an error and returns normally.
  database.DeleteStoredRecord("log.dat");
  EXPECT_EQ(errors, std::vector<std::string>{"Cant Delete File: log.dat as it does not exist"});
}

// With the writes behind the ticks, as the game makes them: a write held back (an append to a
// named pipe that has no reader yet) keeps every later one waiting behind it.
TEST_F(GameDatabaseTest, BehindTheTicksSeesItsOwnSavesAtOnceAndTellsAFailureAtTheNextDelivery) {
  engine::WriteQueue& writes = engine::WriteQueue::Instance();
  const std::filesystem::path gate = engine::DataFolder() / "gate";
  // Opening a named pipe for writing blocks until someone opens it for reading, so the append
  // below holds up the queue for as long as the test wants.
  ASSERT_EQ(::mkfifo(gate.c_str(), 0600), 0);
  writes.Start();
  writes.Append(gate, "x");

  ASSERT_TRUE(database.SaveData(Logbook{"Vantorr", {1, 2, 3}}, "log.dat"));
  ASSERT_TRUE(database.SaveData(Logbook{"V", {7}}, "log.dat"));
  EXPECT_FALSE(engine::FileExists(engine::DataFolder() / "log.dat")) << "still held back";
  // Nothing is on the disk yet, but the database already answers from the waiting writes, and the
  // later of the two saves counts.
  EXPECT_TRUE(database.CheckForStoredRecord("log.dat"));
  std::vector<Logbook> loaded = Load("log.dat");
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].pilot, "V");
  database.DeleteStoredRecord("log.dat");
  EXPECT_FALSE(database.CheckForStoredRecord("log.dat"));

  // A record whose name is taken by a folder cannot be put there.
  ASSERT_EQ(engine::MakeFolders(engine::DataFolder() / "taken.dat" / "inside"),
            engine::FileError::None);
  // Starts empty, so that "not told yet" can be told apart from "told that it failed".
  std::optional<bool> told;
  engine::ExpectErrorLog("GameDatabase: taken.dat cannot be written to the disk");
  EXPECT_TRUE(database.SaveData(Logbook{"A", {}}, "taken.dat", [&](bool saved) { told = saved; }))
      << "the call answers only for what it knows at once";

  // Opening the reading end lets the held append go on. O_NONBLOCK makes this open return at once
  // even if no writer has arrived.
  const int reader = ::open(gate.c_str(), O_RDONLY | O_NONBLOCK);  // open to the end of the test
  // Without a reader the append would never finish, and the Wait below would hang.
  ASSERT_GE(reader, 0);
  writes.Wait();
  EXPECT_FALSE(told) << "told on the game's thread, at the next delivery";
  EXPECT_TRUE(errors.empty());
  // Runs the callbacks of finished writes on the calling thread. Only here is the failed save
  // logged and told.
  writes.DeliverLanded();
  EXPECT_EQ(told, std::optional<bool>(false));
  EXPECT_EQ(errors,
            std::vector<std::string>{"GameDatabase: taken.dat cannot be written to the disk"});
  EXPECT_FALSE(engine::FileExists(engine::DataFolder() / "log.dat")) << "saved, then deleted";

  ASSERT_TRUE(database.SaveData(Logbook{"B", {2}}, "log.dat"));
  // Stopping finishes what is still queued, so the load that follows finds the record.
  writes.Stop();
  EXPECT_EQ(Load("log.dat").at(0).pilot, "B") << "landed when the queue stopped";
}

TEST(GameDatabase, MakesSafeFileNamesOfPlayerIdsAndRefusesTheUnusable) {
  struct Row {
    const char* id;
    std::optional<std::string> file;
  };
  // A slash, a percent sign or a line break becomes % and two hex digits, so "../../etc/x" turns
  // into one plain name that cannot climb out of the folder. Escaping the percent sign itself
  // keeps ids apart: "50%" gives 50%25, while an id of "50%25" would give 50%2525. An empty id and
  // "HighScoreData" get no name at all.
  const Row rows[] = {
      {"DEFAULT_PLAYER", "DEFAULT_PLAYER.dat"},
      {"../../etc/x", "..%2F..%2Fetc%2Fx.dat"},
      {"50%", "50%25.dat"},
      {"a\nb", "a%0Ab.dat"},
      {"", std::nullopt},
      {"HighScoreData", std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(GameDatabase::PlayerFileName(row.id), row.file) << row.id;
}

// A player record that another writer (or a damaged disk) left with lists of settings that do
// not pair up and level indices beyond its levels comes back usable: pairs kept, the tail
// dropped, and every index pointing at a level that exists.
TEST_F(GameDatabaseTest, RepairsAPlayerRecordWithUnevenSettingsAndIndicesOutOfRange) {
  // Three keys meet two values, so "L_T_G" is dropped. With two levels the valid indices are 0 and
  // 1: 1 stays, while 7, -3 and 2 all become 0. An index that is too high goes to the first level,
  // not to the nearest one.
  PlayerData record;
  record.playerID = "DEFAULT_PLAYER";
  record.levelRecords = {LevelRecord("TUTORIAL"), LevelRecord("FIRST_WATCH")};
  record.settingsKeys = {"S_C_S", "VERSION", "L_T_G"};
  record.settingsValues = {"KeyboardMouse", "0.1.0"};
  record.lastPlayedLevel = 1;
  record.lastCompletedLevel = 7;
  record.lastCheckPoint = -3;
  record.lastUnlockedLevel = 2;
  ASSERT_TRUE(database.SaveData(record, "DEFAULT_PLAYER.dat"));

  std::vector<PlayerData> loaded;
  database.NewLoadData<PlayerData>("DEFAULT_PLAYER.dat",
                                   [&](PlayerData& data) { loaded.push_back(data); });
  ASSERT_EQ(loaded.size(), 1u);
  const PlayerData& read = loaded[0];
  EXPECT_EQ(read.settingsKeys, (std::vector<std::string>{"S_C_S", "VERSION"}));
  EXPECT_EQ(read.settingsValues,
            (std::vector<std::optional<std::string>>{"KeyboardMouse", "0.1.0"}));
  EXPECT_EQ(read.lastPlayedLevel, 1);
  EXPECT_EQ(read.lastCompletedLevel, 0);
  EXPECT_EQ(read.lastCheckPoint, 0);
  EXPECT_EQ(read.lastUnlockedLevel, 0);
  // The repair is quiet: the record counts as readable, so no error is logged.
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace game
