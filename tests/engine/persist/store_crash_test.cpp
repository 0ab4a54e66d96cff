// A writer killed at random moments never leaves a broken section behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "common/temp_folder.h"
#include "engine/persist/persistent_store.h"
#include "engine/random/random.h"

namespace pg {
namespace {

// Both the parent's store and the forked writers use this one file and key, so each Load reads
// what the last killed child left behind.
constexpr const char* kFile = "SaveData/Cards";
constexpr const char* kKey = "Cards";

// Every field follows from `value`, so a mix of two writes shows.
struct Record {
  int value = 0;
  std::string payload;
  // For v = 100 the payload is 16384 + 3 bytes of 'w' (100 % 97 = 3, 100 % 26 = 22). Neighbouring
  // values differ in both length and letter, so a value from one write beside a payload from the
  // next cannot pass whole().
  static Record Of(int v) { return {v, std::string(16 * 1024 + v % 97, static_cast<char>('a' + v % 26))}; }
  bool whole() const { return *this == Of(value); }
  bool operator==(const Record&) const = default;
};
void to_json(nlohmann::json& j, const Record& r) { j = {{"value", r.value}, {"payload", r.payload}}; }
void from_json(const nlohmann::json& j, Record& r) {
  j.at("value").get_to(r.value);
  j.at("payload").get_to(r.payload);
}

// What the writer is doing, in memory shared with the parent.
struct WriterState {
  std::atomic<int> started;  // value of the write in progress (or last begun)
  std::atomic<int> done;     // value of the last write that returned
};

// Must not return: the child would otherwise carry on in the test body and fork writers of its
// own. The death signal ends the endless loop if the parent goes away first.
[[noreturn]] void WriteForever(PersistentStore& store, WriterState& state, int first) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  for (int v = first;; ++v) {
    // The order brackets the write: started moves before Save and done after it. A kill while 8 is
    // being saved leaves started 8 and done 7.
    state.started.store(v);
    store.Save(kFile, kKey, Record::Of(v));
    state.done.store(v);
  }
}

int CountAsideFiles(const std::filesystem::path& folder) {
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().find(".corrupt-") != std::string::npos) ++n;
  return n;
}

TEST(StoreCrashTest, WriterKilledAtRandomMomentsLeavesTheOldOrTheNewRecord) {
  testing::TempFolder folder;
  PersistentStore store(folder.path(), std::make_shared<KeyRing>(PassPhrase("0123456789abcdef")));
  ASSERT_TRUE(store.Save(kFile, kKey, Record::Of(0)).ok);  // the key is derived before the forks

  // A shared mapping stays common to both processes after fork. In ordinary memory the child would
  // update its own copy and the parent would see nothing.
  void* shared =
      mmap(nullptr, sizeof(WriterState), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* state = new (shared) WriterState{};

  Random random(20240611);
  int current = 0;
  int killedMidWrite = 0;
  for (int kill = 0; kill < 200; ++kill) {
    // A child may die before its first store, so both start at the value on disk. Leftovers such
    // as 8 and 7 from the last round would count as another kill inside a write.
    state->started.store(current);
    state->done.store(current);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) WriteForever(store, *state, current + 1);

    usleep(static_cast<useconds_t>(random.Range(0, 12000)));
    ::kill(pid, SIGKILL);
    int status = 0;
    // Waiting for the child's end means that neither the counters nor the file can change under
    // the checks below.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));

    const int started = state->started.load();
    const int done = state->done.load();
    if (started != done) ++killedMidWrite;
    Loaded<Record> back = store.Load<Record>(kFile, kKey);
    ASSERT_TRUE(back.report.hasValue())
        << "kill " << kill << ": " << ToString(back.report.error) << " " << back.report.detail;
    ASSERT_TRUE(back.value.whole()) << "kill " << kill;
    // Both values are right after a kill inside a write, since it may land before or after the new
    // record takes effect.
    ASSERT_TRUE(back.value.value == started || back.value.value == done)
        << "kill " << kill << ": read " << back.value.value << ", writer was at " << done << ".." << started;
    // The next writer goes on from what was really kept: if 7 survived the kill during 8, it
    // begins with 8 again.
    current = back.value.value;
  }
  EXPECT_EQ(CountAsideFiles(folder / "SaveData"), 0);
  EXPECT_GT(current, 0);  // the writers got somewhere
  ::testing::Test::RecordProperty("killedMidWrite", killedMidWrite);
  std::printf("writes reached %d; %d of 200 kills landed inside a write\n", current, killedMidWrite);
  munmap(shared, sizeof(WriterState));
}

}  // namespace
}  // namespace pg
