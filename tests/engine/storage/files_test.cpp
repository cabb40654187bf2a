/*
 * Checks the file functions against a real folder, including what they leave on disk. Atomic
 * writes are judged by three things: the bytes read back, the error returned, and the temporaries
 * that remain beside the file. Crashes are imitated by planting leftover temporaries by hand,
 * named after a process that has ended or one that still runs. Reads must tell a missing file from
 * one that is there but cannot be read, and damaged files are moved aside under numbered names so
 * that earlier copies survive.
 */
#include "engine/storage/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "temporary_data_folder.h"

namespace engine {
namespace {

using Files = TemporaryDataFolder;

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the caller goes on.
void WriteRaw(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The names in the folder that begin with `prefix`.
std::vector<std::string> NamesStartingWith(const std::filesystem::path& folder,
                                           std::string_view prefix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with(prefix)) names.push_back(name);
  }
  // Directory iteration has no fixed order; sorting lets callers compare with a written list.
  std::sort(names.begin(), names.end());
  return names;
}

// The id of a process that has ended.
pid_t EndedProcess() {
  pid_t child = fork();
  // _exit skips the exit handlers and buffered output the child inherited from the test program.
  // The parent must then wait, since an unreaped child stays a zombie and its id still counts as
  // existing.
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(Files, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
  std::filesystem::path file = folder() / "save.txt";
  ASSERT_EQ(WriteFileAtomic(file, "a long first version of the save"), FileError::None);
  // The length is given because the text holds a NUL: 5 + 1 + 6 = 12 bytes. It is also shorter
  // than the 32 bytes before it, so a write that did not replace the whole file would leave a
  // tail.
  ASSERT_EQ(WriteFileAtomic(file, std::string("short\0binary", 12)), FileError::None);

  ReadResult read = ReadFile(file);
  EXPECT_EQ(read.error, FileError::None);
  EXPECT_EQ(read.bytes, std::string("short\0binary", 12));
  EXPECT_TRUE(NamesStartingWith(folder(), "save.txt.tmp").empty());
}

TEST_F(Files, ACrashBeforeTheRenameLeavesTheOldContentAndTheNextWriteClearsItsTemporary) {
  std::filesystem::path file = folder() / "save.txt";
  ASSERT_EQ(WriteFileAtomic(file, "old"), FileError::None);
  // What kills in the middle of writes leave behind: half temporaries, of this version and of
  // older ones; and the temporary of a copy of the game that is still writing.
  const std::string dead = "save.txt.tmp-" + std::to_string(EndedProcess()) + "-3";
  const std::string running = "save.txt.tmp-1-0";  // init never ends
  WriteRaw(folder() / dead, "new but cut sh");
  WriteRaw(folder() / "save.txt.tmp", "older but cut");
  WriteRaw(folder() / running, "another copy's");
  // Shares the prefix but has no process id after it, so clearing by prefix alone would wrongly
  // delete it.
  WriteRaw(folder() / "save.txt.tmpfile", "not ours");

  EXPECT_EQ(ReadFile(file).bytes, "old");

  ASSERT_EQ(WriteFileAtomic(file, "new"), FileError::None);
  EXPECT_EQ(ReadFile(file).bytes, "new");
  // The dead process's temporary and the bare save.txt.tmp are gone. The order is that of the
  // sort: '-' comes before 'f'.
  EXPECT_EQ(NamesStartingWith(folder(), "save.txt.tmp"),
            (std::vector<std::string>{running, "save.txt.tmpfile"}));
}

TEST_F(Files, AFailedWriteKeepsTheOldFileAndSaysSo) {
  std::filesystem::path file = folder() / "save.txt";
  ASSERT_EQ(WriteFileAtomic(file, "old"), FileError::None);
  // A folder that takes no new files: the write cannot even start.
  std::filesystem::permissions(
      folder(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (geteuid() != 0) {  // Permissions do not stop root; the full-disk tests cover it there.
    EXPECT_EQ(WriteFileAtomic(file, "new"), FileError::WriteFailed);
    EXPECT_EQ(ReadFile(file).bytes, "old");
  }
  // Write permission comes back before the test ends, or the folder's contents could not be
  // deleted by an ordinary user.
  std::filesystem::permissions(folder(), std::filesystem::perms::owner_all);
  EXPECT_EQ(WriteFileAtomic(folder() / "no-such-folder" / "save.txt", "x"), FileError::WriteFailed);
}

TEST_F(Files, ReadingTellsMissingFromUnreadable) {
  EXPECT_EQ(ReadFile(folder() / "absent").error, FileError::Missing);
  EXPECT_EQ(ReadFile(folder() / "absent" / "below").error, FileError::Missing);
  EXPECT_EQ(ReadFile(folder()).error, FileError::Unreadable);
  // Opening a pipe for reading normally blocks until a writer appears, and none ever does here, so
  // a plain open would hang the test.
  ASSERT_EQ(mkfifo((folder() / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(ReadFile(folder() / "pipe").error, FileError::Unreadable) << "and does not wait";

  std::filesystem::path locked = folder() / "locked";
  WriteRaw(locked, "secret");
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  if (geteuid() != 0) {  // Permissions do not stop root.
    EXPECT_EQ(ReadFile(locked).error, FileError::Unreadable);
  }
  WriteRaw(folder() / "empty", "");
  // An empty file is a success with no bytes, so callers must look at the error and not at the
  // size to learn whether a file exists.
  ReadResult empty = ReadFile(folder() / "empty");
  EXPECT_EQ(empty.error, FileError::None);
  EXPECT_EQ(empty.bytes, "");
}

TEST_F(Files, AppendDeleteAndFolders) {
  std::filesystem::path file = folder() / "deep" / "er" / "log.txt";
  ASSERT_EQ(MakeFolders(file.parent_path()), FileError::None);
  // Making folders that already exist is a success; only something else in the way, like the plain
  // file below, is a failure.
  EXPECT_EQ(MakeFolders(file.parent_path()), FileError::None);
  EXPECT_EQ(AppendFile(file, "one\n"), FileError::None);
  EXPECT_EQ(AppendFile(file, "two\n"), FileError::None);
  EXPECT_EQ(ReadFile(file).bytes, "one\ntwo\n");
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(file.parent_path()));

  EXPECT_EQ(DeleteFile(file), FileError::None);
  EXPECT_FALSE(FileExists(file));
  EXPECT_EQ(DeleteFile(file), FileError::Missing);
  WriteRaw(folder() / "plain", "");
  EXPECT_EQ(MakeFolders(folder() / "plain"), FileError::WriteFailed);
}

TEST_F(Files, SetAsideKeepsEveryDamagedCopy) {
  std::filesystem::path file = folder() / "settings.txt";
  WriteRaw(file, "first");
  std::optional<std::filesystem::path> first = SetAside(file);
  WriteRaw(file, "second");
  std::optional<std::filesystem::path> second = SetAside(file);

  // Both results are dereferenced below, so the test has to stop here if either is empty.
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->filename(), "settings.txt.damaged-1");
  // The name ending in 1 is taken by the first copy, so the second gets the next number instead of
  // overwriting it.
  EXPECT_EQ(second->filename(), "settings.txt.damaged-2");
  EXPECT_EQ(ReadFile(*first).bytes, "first");
  EXPECT_EQ(ReadFile(*second).bytes, "second");
  EXPECT_FALSE(FileExists(file));
  EXPECT_EQ(SetAside(file), std::nullopt);
}

}  // namespace
}  // namespace engine
