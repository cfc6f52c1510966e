/*
 * Checks that stored values survive failing disks, a killed process and damaged files, and that
 * writing happens when it should. The store tests work on a file in a scratch folder through
 * replaceable disks, and judge the outcome by opening a second store on that file. Each purchase
 * writes two values that must cancel out, so a half-saved state shows. The Prefs tests go through
 * the engine instead, where frames, pausing and quitting trigger the writes.
 */
#include "engine/storage/key_value_store.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

/// Fails its n-th call, and takes only a few bytes at a time.
class FailingDisk : public Disk {
 public:
  // Counts from zero: with 2, two calls succeed, the third fails and leaves -1, and later calls
  // succeed again. One instance thus also serves for the retry.
  explicit FailingDisk(int failingCall) : callsLeft(failingCall) {}
  bool HasFailed() const { return callsLeft < 0; }

  int Open(const char* path, int flags) override { return Fails() ? -1 : Disk::Open(path, flags); }
  ssize_t Write(int file, std::string_view bytes) override {
    // Short writes force the caller to loop, and give a save more calls that can fail.
    return Fails() ? -1 : Disk::Write(file, bytes.substr(0, 16));
  }
  int Sync(int file) override { return Fails() ? -1 : Disk::Sync(file); }
  // The file is really closed before the failure is reported, so a simulated error leaks no
  // descriptor.
  int Close(int file) override { return Disk::Close(file) != 0 || Fails() ? -1 : 0; }
  int Rename(const char* from, const char* to) override {
    return Fails() ? -1 : Disk::Rename(from, to);
  }

 private:
  bool Fails() {
    // Set on every call, but it matters only after a failure, where it yields the "No space" text
    // the tests look for.
    errno = ENOSPC;
    return callsLeft-- == 0;
  }

  int callsLeft;
};

/// Holds every sync until it is released.
class GatedDisk : public Disk {
 public:
  // May be called once per disk, since a promise throws when it is set again.
  void Release() { gate.set_value(); }
  int Sync(int file) override {
    // The time limit lets a test that never releases the gate go on instead of hanging.
    opened.wait_for(std::chrono::seconds(10));
    return Disk::Sync(file);
  }

 private:
  std::promise<void> gate;
  // Shared, so that any number of syncs can wait on the same gate; once it is open, later ones
  // pass at once. It must stay declared after the gate it is made from.
  std::shared_future<void> opened = gate.get_future().share();
};

class KeyValueStoreTest : public testing::Test {
 protected:
  /// A purchase: two values that must never part.
  static void Buy(KeyValueStore& store, int number) {
    // Opposite numbers make a mixed state visible: coins -1 beside items 2 can only come from two
    // different purchases.
    store.SetInt("coins", -number);
    store.SetInt("items", number);
  }

  int PurchasesOnDisk() const {
    // A fresh store sees what is in the file and not what another store holds in memory.
    KeyValueStore store;
    store.Open(file);
    EXPECT_EQ(store.GetInt("coins"), -store.GetInt("items"));
    EXPECT_FALSE(FileExists(file + ".damaged"));
    return store.GetInt("items");
  }

  ScratchFolder scratch;
  std::string file = scratch / "store.json";
};

TEST_F(KeyValueStoreTest, KeepsEachKindOfValue) {
  {
    // Nothing asks for a save in this block, so the values reach the second store only if the
    // first one writes when it is destroyed.
    KeyValueStore store;
    store.Open(file);
    store.SetBool("flag", true);
    store.SetFloat("volume", 0.3f);
    store.SetString("text", "Zoé \"{}\"\n");
    // This byte is not valid UTF-8. Only the key has to survive, and it must not spoil the rest of
    // the file.
    store.SetString("broken", "\xFF");
    store.SetInt("gone", 1);
    store.Remove("gone");
  }
  KeyValueStore store;
  store.Open(file);
  EXPECT_TRUE(store.GetBool("flag"));
  EXPECT_EQ(store.GetFloat("volume"), 0.3f);
  EXPECT_EQ(store.GetString("text"), "Zoé \"{}\"\n");
  // A value of another kind counts as absent and gives the fallback.
  EXPECT_EQ(store.GetInt("text", 7), 7);
  EXPECT_TRUE(store.Has("broken"));
  EXPECT_FALSE(store.Has("gone"));
}

TEST_F(KeyValueStoreTest, EachStepOfASaveMayFailAndNothingIsLost) {
  Log::SetEnabled(false);
  int step = 0;
  // Lets the first disk call fail, then the second, and so on, each time from purchase 1 on disk.
  // The loop ends with the first save that meets no failure.
  for (;; ++step) {
    SCOPED_TRACE(step);
    WriteFile(file, R"({"coins": -1, "items": 1})");
    FailingDisk disk(step);
    KeyValueStore store(disk);
    store.Open(file);
    Buy(store, 2);

    CaptureStderr();
    const bool written = store.WriteNow();
    const std::string complaint = GetCapturedStderr();
    EXPECT_EQ(written, !disk.HasFailed());
    if (written) break;
    EXPECT_THAT(complaint, AllOf(HasSubstr(file), HasSubstr("No space")));
    // Both are allowed, because a call may fail when the new file has already taken the old one's
    // place.
    EXPECT_THAT(PurchasesOnDisk(), AnyOf(1, 2));

    EXPECT_TRUE(store.WriteNow());
    EXPECT_EQ(PurchasesOnDisk(), 2);
  }
  // Guards the test itself: had the store bypassed the disk, the loop would end at once and prove
  // nothing.
  EXPECT_GE(step, 10);
  Log::SetEnabled(true);
}

TEST_F(KeyValueStoreTest, TheEndOfAFrameLeavesTheWriteToItsThreadAndTheNextSaveWaitsForIt) {
  GatedDisk disk;
  KeyValueStore store(disk);
  store.Open(file);
  Buy(store, 1);
  store.Save();
  KeyValueStore::WriteRequested();
  // With the sync held back, nothing may appear under the file's own name yet.
  EXPECT_FALSE(FileExists(file));

  // A save asked for while the last one is on its way follows it, and is not lost.
  Buy(store, 2);
  store.Save();
  KeyValueStore::WriteRequested();
  disk.Release();
  KeyValueStore::FinishWrites();
  // Still 1: the second request came while the first write was under way and was left pending, so
  // it takes another WriteRequested to bring 2 to disk.
  EXPECT_EQ(PurchasesOnDisk(), 1);
  KeyValueStore::WriteRequested();
  KeyValueStore::FinishWrites();
  EXPECT_EQ(PurchasesOnDisk(), 2);

  // A failure on the thread is named, and the next save tries again.
  FailingDisk full(0);
  KeyValueStore failing(full);
  failing.Open(file);
  Buy(failing, 3);
  failing.Save();
  CaptureStderr();
  KeyValueStore::WriteRequested();
  KeyValueStore::FinishWrites();
  EXPECT_THAT(GetCapturedStderr(), AllOf(HasSubstr(file), HasSubstr("No space")));
  EXPECT_EQ(PurchasesOnDisk(), 2);
  // No new purchase is made, so the store must still hold the values whose write failed.
  failing.Save();
  KeyValueStore::WriteRequested();
  KeyValueStore::FinishWrites();
  EXPECT_EQ(PurchasesOnDisk(), 3);
}

TEST_F(KeyValueStoreTest, AKilledProcessLeavesTheOldStateOrTheNew) {
  RandomStream random(1);
  for (int round = 0; round < 100; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      KeyValueStore store;
      store.Open(file);
      // Makes each write long enough for the kill to have a good chance of landing inside one.
      store.SetString("ballast", std::string(50'000, 'x'));
      // Reports a number only once it is on disk, then saves the next. If 4 was reported last, the
      // file holds 4 or 5.
      for (int number = store.GetInt("items"); write(reports[1], &number, sizeof(number)) > 0;) {
        Buy(store, ++number);
        if (!store.WriteNow()) break;
      }
      // Leaves without running destructors or the test framework's exit code, which belong to the
      // parent.
      _exit(1);
    }
    // While the parent held this end open, the draining loop below would never see the end of the
    // pipe and would hang.
    close(reports[1]);
    int saved = 0;
    // Waits for the first report, so that the random delay starts when the child is already
    // saving.
    EXPECT_GT(read(reports[0], &saved, sizeof(saved)), 0);
    usleep(random.Range(0, 5000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Reads on to the last report; at the end of the pipe, saved keeps the last number.
    while (read(reports[0], &saved, sizeof(saved)) > 0) {
    }
    close(reports[0]);
    ASSERT_THAT(PurchasesOnDisk(), AnyOf(saved, saved + 1));
  }
}

TEST_F(KeyValueStoreTest, SetsAnUnreadableFileAsideAndStartsFromTheLastGoodCopy) {
  const auto openDamaged = [this](const std::string& damage, const std::string& aside) {
    WriteFile(file, damage);
    CaptureStderr();
    KeyValueStore store;
    store.Open(file);
    const std::string complaint = GetCapturedStderr();
    EXPECT_THAT(complaint, HasSubstr(aside));
    // One damaged file gives one line of complaint.
    EXPECT_EQ(std::count(complaint.begin(), complaint.end(), '\n'), 1);
    const int purchases = store.GetInt("items");
    Buy(store, purchases + 1);
    EXPECT_TRUE(store.WriteNow());
    EXPECT_EQ(ReadFile(aside), damage);
    return purchases;
  };
  // The results trace the copies: nothing good exists at first, so 0, and each call then buys one
  // more for the next to start from. The growing suffix keeps earlier damaged files from being
  // overwritten.
  EXPECT_EQ(openDamaged(R"({"items": 9)", file + ".damaged"), 0);
  EXPECT_EQ(openDamaged("", file + ".damaged-2"), 1);
  EXPECT_EQ(openDamaged("[1]", file + ".damaged-3"), 2);
  // The brackets are balanced, so only the depth is at fault. A parser that recursed for each
  // bracket could exhaust the stack.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  EXPECT_EQ(openDamaged("{\"a\":" + deep + "}", file + ".damaged-4"), 3);
}

using PrefsTest = EngineTest;

TEST_F(PrefsTest, ReachTheDiskAtTheEndOfAFrameThatSavedAndOnPauseAndQuit) {
  const std::string file = scratch / "data/prefs.json";
  Prefs().SetInt("price", 1);
  RunFrames(1);
  // Save only asks for a write at the end of the frame, so "item", set after it, still gets into
  // the same file.
  Prefs().Save();
  EXPECT_FALSE(FileExists(file));
  Prefs().SetInt("item", 1);
  RunFrames(1);
  EXPECT_THAT(ReadFile(file), AllOf(HasSubstr("price"), HasSubstr("item")));

  Prefs().SetInt("paused", 1);
  // Pausing writes at once, without a Save or another frame, and so does destroying the engine.
  engine->SetPaused(true);
  EXPECT_THAT(ReadFile(file), HasSubstr("paused"));
  Prefs().SetInt("quit", 1);
  engine.reset();
  EXPECT_THAT(ReadFile(file), HasSubstr("quit"));
}

TEST_F(PrefsTest, AFolderThatCannotBeWrittenIsNamedOnceAndPlayGoesOn) {
  // A copy, because the engine it comes from is destroyed in the loop.
  const EngineOptions options = engine->Options();
  WriteFile(scratch / "file", "");
  // Even root can neither make a folder below a file, nor a file in /proc.
  for (const std::string& folder : {scratch / "file/data", std::string("/proc/self/fdinfo")}) {
    engine.reset();
    CaptureStderr();
    engine.emplace(EngineOptions{options.assetsFolder, folder});
    for (int coins = 1; coins <= 3; ++coins) {
      Prefs().SetInt("coins", coins);
      Prefs().Save();
      RunFrames(1);
    }
    EXPECT_EQ(Prefs().GetInt("coins"), 3);
    // Quitting tries to write once more, so it happens before the capture ends and must not add a
    // second line.
    engine.reset();
    const std::string complaint = GetCapturedStderr();
    EXPECT_THAT(complaint, HasSubstr(folder));
    EXPECT_EQ(std::count(complaint.begin(), complaint.end(), '\n'), 1) << complaint;
  }
}

TEST_F(PrefsTest, TheDataFolderHasOneUserAtATime) {
  // The engine holds the folder while it lives, so a second user is refused until the engine is
  // gone.
  const auto open = [this] { DataFolder second(scratch / "data"); };
  EXPECT_THAT(ErrorOf(open), AllOf(HasSubstr(scratch / "data"), HasSubstr("in use")));
  engine.reset();
  EXPECT_EQ(ErrorOf(open), "");
}

}  // namespace
}  // namespace modara
