#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/guard.h"
#include "engine/base/random.h"
#include "engine/core/system.h"
#include "game/support/game_test.h"

namespace modara {
namespace {

using Clock = std::chrono::steady_clock;
using testing::AnyOf;
using testing::Eq;

/// What a kill must not cost.
struct Standing {
  int level = 0;
  int coins = 0;
  bool operator==(const Standing&) const = default;
};

void PrintTo(const Standing& standing, std::ostream* out) {
  *out << "level " << standing.level << " with " << standing.coins << " coins";
}

/// Sends the player's standing down a pipe each time it changes, last in a frame before the stores
/// are written. So the disk holds the last standing sent, or the one before it if the write of
/// the last was cut short.
class StandingReporter : public System {
 public:
  static inline int pipe = -1;

  void Run(Phase phase) override {
    if (phase != Phase::Save) return;
    const playtest::Progress progress = playtest::ReadProgress();
    const Standing now{progress.level, progress.coins};
    if (now.level == 0 || now == last) return;
    last = now;
    if (write(pipe, &now, sizeof(now)) != sizeof(now)) _exit(1);
  }

 private:
  Standing last;
};

/// The next standing from the pipe, or nothing once the time is up or the game is gone.
std::optional<Standing> NextBefore(int pipe, Clock::time_point end) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
  pollfd wanted{pipe, POLLIN, 0};
  if (poll(&wanted, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) <= 0) return {};
  Standing standing;
  if (read(pipe, &standing, sizeof(standing)) != sizeof(standing)) return {};
  return standing;
}

class KilledGameTest : public GameTest {
 protected:
  /// Starts the game in a process of its own on the data folder, where the bot plays on from
  /// wherever the player stands, and sends its standings down the pipe.
  pid_t StartPlaying(int reports) {
    const pid_t child = fork();
    if (child == 0) {
      StandingReporter::pipe = reports;
      Guarded([this] {
        Launch();
        Systems::Get<StandingReporter>();
        for (;;) Do("play 1");
      });
      _exit(1);
    }
    return child;
  }

  bool AnyFileSetAside() const {
    for (const auto& entry : std::filesystem::directory_iterator(options.game.dataFolder)) {
      if (entry.path().string().find(".damaged") != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(KilledGameTest, StartsAgainWithTheLevelAndCoinsOfJustBeforeOrJustAfterTheKill) {
  constexpr int kKills = 16;
  constexpr auto kLongestStart = std::chrono::seconds(60);
  constexpr auto kLongestLevel = std::chrono::seconds(60);
  constexpr int kLongestWaitMs = 1000;
  RandomStream random(11);
  std::vector<Standing> sent;
  for (int kill = 0; kill <= kKills; ++kill) {
    SCOPED_TRACE(testing::Message() << "after kill " << kill);
    int reports[2];
    ASSERT_EQ(pipe2(reports, O_CLOEXEC), 0);
    const pid_t child = StartPlaying(reports[1]);
    ASSERT_GT(child, 0);
    close(reports[1]);

    const std::optional<Standing> loaded = NextBefore(reports[0], Clock::now() + kLongestStart);
    ASSERT_TRUE(loaded) << "the game didn't start";
    if (!sent.empty()) {
      const Standing& before = sent.size() > 1 ? sent[sent.size() - 2] : sent.back();
      EXPECT_THAT(*loaded, AnyOf(Eq(sent.back()), Eq(before)));
    }
    EXPECT_FALSE(AnyFileSetAside()) << "a stored file could not be read";
    sent = {*loaded};

    // The kill comes after a few more changes, or none, and a little later, so that it finds the
    // game anywhere in a level, on any screen, or in the middle of a write.
    for (int changes = random.Range(0, 3); changes > 0; --changes) {
      const std::optional<Standing> next = NextBefore(reports[0], Clock::now() + kLongestLevel);
      ASSERT_TRUE(next) << "the game stopped playing";
      sent.push_back(*next);
    }
    const auto end = Clock::now() + std::chrono::milliseconds(random.Range(0, kLongestWaitMs));
    while (const std::optional<Standing> next = NextBefore(reports[0], end)) sent.push_back(*next);
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the game ended by itself";
    while (const std::optional<Standing> next = NextBefore(reports[0], Clock::now()))
      sent.push_back(*next);
    close(reports[0]);
  }
  // The kills came while levels were won and coins earned, not only as the game started.
  EXPECT_GT(sent.back().level, 3);
}

}  // namespace
}  // namespace modara
