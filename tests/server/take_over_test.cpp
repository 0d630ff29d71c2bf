// Guessing a take-over: tries sent side by side are held to the limit as tries sent one after another are, devices that
// the server cannot tell apart share one limit, the counts outlive a restart, and a try held back costs no hash.
#include <algorithm>
#include <chrono>
#include <functional>
#include <latch>
#include <mutex>
#include <thread>

#include "client.h"
#include "server/accounts/database.h"
#include "server/accounts/secrets.h"
#include "server/accounts/wrong_codes.h"

namespace orchard::server {
namespace {

using Clock = std::chrono::steady_clock;

// The code's and the password's.
constexpr std::uint64_t kHashesOfATry = 2;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

Clock::duration Median(std::vector<Clock::duration> times) {
  std::ranges::nth_element(times, times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2));
  return times[times.size() / 2];
}

Reply Try(Client& device, const std::string& code, const std::string& password) {
  return device.Try("transfer/do", "transferCode=" + code + "&password=" + password + "&platform=android");
}

// A wrong try that was tested is refused without an hour; one held back, with the hour to wait.
bool Tested(const Reply& reply) { return reply.status == 403 && !reply.Parsed().contains("hour"); }
bool HeldBack(const Reply& reply) { return reply.status == 403 && reply.Parsed().value("hour", 0) == 1; }

class Guesses : public ServerTest {
 protected:
  Guesses() { account.SetPassword("apple123").SetTransferCode("K7Q2M9X4PA"); }

  Client NewDevice() { return Client(server.Origin(), server.CreateAccount().token); }
  Client DeviceWithoutToken() { return Client(server.Origin()); }

  // `count` wrong tries sent at once, the nth by `deviceFor(n)` with the code `codeFor(n)` and a password of its own.
  std::vector<Reply> AtOnce(int count, const std::function<Client(int)>& deviceFor,
                            const std::function<std::string(int)>& codeFor) {
    std::vector<Client> devices;
    devices.reserve(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) devices.push_back(deviceFor(n));
    std::vector<Reply> replies(static_cast<std::size_t>(count));
    std::latch ready(count);
    std::vector<std::thread> senders;
    senders.reserve(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
      senders.emplace_back([&, n] {
        ready.arrive_and_wait();
        const auto at = static_cast<std::size_t>(n);
        replies[at] = Try(devices[at], codeFor(n), "pear" + std::to_string(1000 + n));
      });
    }
    for (std::thread& sender : senders) sender.join();
    return replies;
  }
};

TEST_F(Guesses, TriesSentSideBySideAreHeldToTheLimit) {
  const auto expectLimit = [](const std::vector<Reply>& replies, const std::string& what) {
    EXPECT_EQ(std::ranges::count_if(replies, Tested), WrongCodes::kMost) << what;
    // A connection for which the server could not start a thread is told that it is busy, and tries nothing.
    EXPECT_EQ(std::ranges::count_if(replies, [](const Reply& reply) { return HeldBack(reply) || reply.status == 503; }),
              replies.size() - WrongCodes::kMost)
        << what;
  };
  // At one account's password, each from a device of its own: the code is hashed once, and the passwords of the tries
  // that are tested.
  std::vector<Client> devices;
  devices.reserve(40);
  for (int n = 0; n < 40; ++n) devices.push_back(NewDevice());
  const std::uint64_t before = SlowHashesMade();
  expectLimit(
      AtOnce(
          40, [&](int n) { return std::move(devices[static_cast<std::size_t>(n)]); }, [](int) { return "K7Q2M9X4PA"; }),
      "40 devices, 1 code");
  EXPECT_EQ(SlowHashesMade() - before, 1 + WrongCodes::kMost);
  Client owner = NewDevice();
  EXPECT_TRUE(HeldBack(Try(owner, "K7Q2M9X4PA", "apple123")));

  // From one device, at one code.
  server.AdvanceClock(kHour);
  const std::string token = server.CreateAccount().token;
  expectLimit(AtOnce(
                  50, [&](int) { return Client(server.Origin(), token); }, [](int) { return "K7Q2M9X4PA"; }),
              "1 device, 1 code");

  // From devices without a token, each at a code of its own.
  server.AdvanceClock(kHour);
  expectLimit(
      AtOnce(
          50, [&](int) { return DeviceWithoutToken(); }, [](int n) { return "Z2Z2Z2Z" + std::to_string(100 + n); }),
      "50 devices without a token, 50 codes");
  EXPECT_EQ(Try(owner, "K7Q2M9X4PA", "apple123").status, 200);
}

TEST_F(Guesses, DevicesThatSendNoKnownTokenShareOneLimit) {
  // Twelve codes, each from a client of its own: the first five are tried, and the rest wait.
  std::vector<Reply> replies;
  for (int n = 0; n < 12; ++n) {
    Client device = n % 3 == 2 ? Client(server.Origin(), "token " + std::to_string(n)) : DeviceWithoutToken();
    replies.push_back(Try(device, "Z2Z2Z2Z2Z" + std::to_string(n), "apple123"));
  }
  EXPECT_TRUE(std::all_of(replies.begin(), replies.begin() + WrongCodes::kMost, Tested));
  EXPECT_TRUE(std::all_of(replies.begin() + WrongCodes::kMost, replies.end(), HeldBack));

  // So does a player who comes without a token; with the device's own, or a new one, the right code works at once.
  Client stranger = DeviceWithoutToken();
  EXPECT_TRUE(HeldBack(Try(stranger, "K7Q2M9X4PA", "apple123")));
  Client registered(server.Origin());
  registered.token = registered.Post("user/register", "deviceID=abc&platform=android")["userToken"];
  EXPECT_EQ(Try(registered, "K7Q2M9X4PA", "apple123").status, 200);

  server.AdvanceClock(kHour);
  EXPECT_TRUE(Tested(Try(stranger, "Z2Z2Z2Z2ZZ", "apple123")));
}

TEST_F(Guesses, ARightTryIsNotCounted) {
  server.CreateAccount().SetPassword("plum4567").SetTransferCode("R3T8W2N6HB");
  Client device = NewDevice();
  for (int n = 0; n < WrongCodes::kMost - 1; ++n)
    EXPECT_TRUE(Tested(Try(device, "Z2Z2Z2Z2Z" + std::to_string(n), "x")));
  EXPECT_EQ(Try(device, "K7Q2M9X4PA", "apple123").status, 200);
  EXPECT_TRUE(Tested(Try(device, "Z2Z2Z2Z2ZZ", "x")));
  EXPECT_TRUE(HeldBack(Try(device, "R3T8W2N6HB", "plum4567")));
}

TEST(GuessCounts, OutliveARestart) {
  const ScratchFolder data;
  const auto start = [&] {
    return std::make_unique<LocalServer>(
        ServerOptions{.contentFolder = ORCHARD_SERVER_FIXTURE, .dataFolder = data.path});
  };
  std::unique_ptr<LocalServer> server = start();
  AccountEditor account = server->CreateAccount().SetPassword("apple123").SetTransferCode("K7Q2M9X4PA");
  const std::string guesser = server->CreateAccount().token;
  for (int n = 0; n < WrongCodes::kMost; ++n) {
    Client device(server->Origin());
    EXPECT_TRUE(Tested(Try(device, "Z2Z2Z2Z2Z" + std::to_string(n), "apple123")));
    Client withToken(server->Origin(), guesser);
    EXPECT_TRUE(Tested(Try(withToken, "K7Q2M9X4PA", "pear" + std::to_string(1000 + n))));
  }
  server.reset();
  server = start();
  Client withoutToken(server->Origin());
  EXPECT_TRUE(HeldBack(Try(withoutToken, "K7Q2M9X4PA", "apple123")));
  Client withToken(server->Origin(), guesser);
  EXPECT_TRUE(HeldBack(Try(withToken, "Z2Z2Z2Z2ZZ", "apple123")));
  Client owner(server->Origin(), account.token);
  EXPECT_TRUE(HeldBack(Try(owner, "K7Q2M9X4PA", "apple123")));
}

TEST_F(Guesses, ATryHeldBackCostsNoHash) {
  // A try that is tested costs the slow hashes of its code and its password.
  std::vector<Clock::duration> tested;
  for (int n = 0; n < 3; ++n) {
    Client device = NewDevice();
    const std::uint64_t before = SlowHashesMade();
    const auto begin = Clock::now();
    EXPECT_TRUE(Tested(Try(device, "Z2Z2Z2Z2Z" + std::to_string(n), "apple123")));
    tested.push_back(Clock::now() - begin);
    EXPECT_EQ(SlowHashesMade() - before, kHashesOfATry);
  }
  // One that its device may not make costs none, and so does one at a code that has had its tries, from a device that
  // may still try.
  Client device = NewDevice();
  Client owner = NewDevice();
  for (int n = 0; n < WrongCodes::kMost; ++n)
    EXPECT_TRUE(Tested(Try(device, "K7Q2M9X4PA", "pear" + std::to_string(n))));
  std::vector<Clock::duration> heldBack;
  for (int n = 0; n < 20; ++n) {
    const std::uint64_t before = SlowHashesMade();
    const auto begin = Clock::now();
    EXPECT_TRUE(HeldBack(Try(n % 2 ? device : owner, n % 2 ? "Y3Y3Y3Y3Y3" : "K7Q2M9X4PA", "apple123")));
    heldBack.push_back(Clock::now() - begin);
    EXPECT_EQ(SlowHashesMade() - before, 0U);
  }
  EXPECT_LT(Median(heldBack), Median(tested) / 4)
      << Milliseconds(Median(heldBack)) << " ms held back, " << Milliseconds(Median(tested)) << " ms tested";
}

TEST_F(Guesses, TriesHeldBackLeaveOtherPlayersFast) {
  // Fifty at once from one device, of which five are tested, and then a hundred more one after another, while
  // another player looks at their status.
  const std::string token = server.CreateAccount().token;
  const std::uint64_t before = SlowHashesMade();
  std::vector<Clock::duration> tested;
  std::atomic<bool> guessing = true;
  std::thread guesser([&] {
    const std::vector<Reply> replies = AtOnce(
        50, [&](int) { return Client(server.Origin(), token); },
        [](int n) { return "Y3Y3Y3Y" + std::to_string(100 + n); });
    EXPECT_EQ(std::ranges::count_if(replies, Tested), WrongCodes::kMost);
    EXPECT_EQ(SlowHashesMade() - before, kHashesOfATry * WrongCodes::kMost);
    Client device(server.Origin(), token);
    for (int n = 0; n < 100; ++n) EXPECT_TRUE(HeldBack(Try(device, "K7Q2M9X4PA", "apple123")));
    EXPECT_EQ(SlowHashesMade() - before, kHashesOfATry * WrongCodes::kMost);
    // What one tested try takes, for comparison: devices that the server cannot tell apart, an hour apart.
    for (int n = 0; n < 3; ++n) {
      server.AdvanceClock(kHour);
      Client other(server.Origin());
      const auto begin = Clock::now();
      EXPECT_TRUE(Tested(Try(other, "X4X4X4X4X" + std::to_string(n), "apple123")));
      tested.push_back(Clock::now() - begin);
    }
    guessing = false;
  });
  std::vector<Clock::duration> status;
  while (guessing) {
    const auto begin = Clock::now();
    EXPECT_EQ(client.Try("user/status").status, 200);
    status.push_back(Clock::now() - begin);
  }
  guesser.join();
  ASSERT_FALSE(status.empty());
  EXPECT_LT(Median(status), Median(tested) / 4) << Milliseconds(Median(status)) << " ms a look at the status, beside "
                                                << Milliseconds(Median(tested)) << " ms a tested try";
}

TEST(GuessCounts, AreBoundedAndForgetFirstWhatHoldsFewestTries) {
  Database database(":memory:");
  WrongCodes counts(100);
  const Time now = 1'000'000;
  for (int n = 0; n < WrongCodes::kMost; ++n) EXPECT_FALSE(counts.Take(database, "device held back", now));
  // One more try at this code would hold it back: a flood of single tries must not make room by forgetting it.
  for (int n = 0; n < WrongCodes::kMost - 1; ++n) EXPECT_FALSE(counts.Take(database, "code guessed at", now));
  // Tries that were given back take up no room at all.
  for (int n = 0; n < 500; ++n) {
    EXPECT_FALSE(counts.Take(database, "untested " + std::to_string(n), now + n));
    counts.GiveBack(database, "untested " + std::to_string(n), now + n);
  }
  EXPECT_EQ(database.Run("SELECT count(*) FROM wrong_tries")[0], "2");
  for (int n = 0; n < 500; ++n) EXPECT_FALSE(counts.Take(database, "code " + std::to_string(n), now + n));
  EXPECT_LE(std::stoi(database.Run("SELECT count(*) FROM wrong_tries")[0]), 100);
  EXPECT_EQ(counts.Take(database, "device held back", now + 500), 1);
  EXPECT_FALSE(counts.Take(database, "code guessed at", now + 500));
  EXPECT_EQ(counts.Take(database, "code guessed at", now + 500), 1);
  EXPECT_EQ(database.Run("SELECT tries FROM wrong_tries WHERE count = 'code 499'")[0], "1");

  // An hour on, the old ones make room first.
  for (int n = 0; n < 50; ++n)
    EXPECT_FALSE(counts.Take(database, "later " + std::to_string(n), now + WrongCodes::kWindow + n));
  EXPECT_EQ(database.Run("SELECT count(*) FROM wrong_tries WHERE count LIKE 'later %'")[0], "50");
  EXPECT_TRUE(database.Run("SELECT 1 FROM wrong_tries WHERE count = 'device held back'").empty());
}

}  // namespace
}  // namespace orchard::server
