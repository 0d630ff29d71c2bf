// A player's long history of presents and a month of kept answers cost a request no more than a fresh start.
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "client.h"
#include "server/accounts/account_store.h"
#include "server/accounts/database.h"
#include "server/api/game_service.h"

namespace orchard::server {
namespace {

const Time kNoon = *ParseTime("2030-05-01 12:00:00");

// A server on a folder of its own, whose database the test reads beside it.
struct StoredServer {
  LocalServer& Start() {
    server.emplace(ServerOptions{.contentFolder = ORCHARD_SERVER_FIXTURE, .dataFolder = data.path});
    server->SetClock([] { return kNoon; });
    return *server;
  }

  std::string Count(const char* sql) const { return Database(file).Run(sql).front(); }
  // Waits a few seconds at most for the server's own work.
  bool Becomes(const char* sql, const std::string& value) const {
    for (int i = 0; i < 500 && Count(sql) != value; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return Count(sql) == value;
  }

  const ScratchFolder data;
  const std::string file = data.path + "/accounts.sqlite";
  std::optional<LocalServer> server;
};

constexpr const char* kRecordLength = "SELECT length(state) FROM accounts";

TEST(LongDay, PresentsStayOutOfTheAccountAndTheBoxStillShowsFourteenDays) {
  StoredServer stored;
  LocalServer& server = stored.Start();
  AccountEditor account = server.CreateAccount();
  Client device(server.Origin(), account.token);
  device.Post("user/present/add", "presentID=gems_10");
  device.Post("user/present/use", "presentID=1");
  const int length = std::stoi(stored.Count(kRecordLength));

  constexpr int kPresents = 2000;
  for (int i = 0; i < kPresents; ++i) account.GivePresent("gems_10");
  // The first 500 were received 15 days ago, the others a day ago but for the last 10, which wait.
  account.EditPresents([](std::vector<Present>& presents) {
    for (std::size_t i = 1; i < presents.size() - 10; ++i) presents[i].receivedAt = kNoon - (i <= 500 ? 15 : 1) * kDay;
  });
  // Only the last present's id has grown in the account's own record.
  EXPECT_LE(std::stoi(stored.Count(kRecordLength)), length + 4);

  const Json box = device.Post("user/present/get")["presents"];
  ASSERT_EQ(box.size(), 1 + kPresents - 500);
  EXPECT_EQ(box[0]["presentID"], "1");
  EXPECT_EQ(box[0]["receivedDate"], "2030-05-01 12:00:00");
  EXPECT_EQ(box[1]["presentID"], "502");
  EXPECT_EQ(box[1]["receivedDate"], "2030-04-30 12:00:00");
  EXPECT_EQ(box.back()["presentID"], std::to_string(kPresents + 1));
  EXPECT_EQ(Column(box, "status").back(), 1);
  const Json statuses = Column(box, "status");
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 1), 10);
  EXPECT_EQ(stored.Count("SELECT count(*) FROM presents"), std::to_string(box.size()));

  device.Post("user/present/use", "presentID=" + std::to_string(kPresents + 1));
  device.Post("user/present/use", "presentID=600");  // received before: credits nothing
  EXPECT_EQ(account.State().gems, 20);
  EXPECT_EQ(device.Post("user/present/add", "presentID=gems_10")["presentID"], std::to_string(kPresents + 2));
}

// A database of a version that kept the presents in the account's record.
TEST(LongDay, PresentsKeptInTheAccountByAnEarlierVersionAreMovedOutWhole) {
  StoredServer stored;
  std::string token;
  Json box;
  {
    LocalServer& server = stored.Start();
    token = server.CreateAccount().GivePresent("gems_10").GivePresent("letter").GivePresent("gems_10").token;
    Client device(server.Origin(), token);
    device.Post("user/present/use", "presentID=2");
    box = device.Post("user/present/get");
    stored.server.reset();
  }
  Database(stored.file)
      .Run(
          "UPDATE accounts SET state = json_set(state, '$.presents', (SELECT json_group_array(json_object('id', id, "
          "'gift', gift, 'sentAt', sent_at, 'receivedAt', received_at)) FROM (SELECT * FROM presents ORDER BY id)))");
  Database(stored.file).Run("DELETE FROM presents");
  ASSERT_EQ(stored.Count("SELECT json_array_length(state, '$.presents') FROM accounts"), "3");

  LocalServer& server = stored.Start();
  Client device(server.Origin(), token);
  EXPECT_EQ(device.Post("user/present/get"), box);
  EXPECT_EQ(stored.Count("SELECT json_type(state, '$.presents') IS NULL FROM accounts"), "1");
  device.Post("user/present/use", "presentID=2");
  device.Post("user/present/use", "presentID=3");
  EXPECT_EQ(server.NewestAccount().State().gems, 10);
  EXPECT_EQ(server.NewestAccount().State().ownedSideStories.size(), 1);
  EXPECT_EQ(device.Post("user/present/add", "presentID=gems_10")["presentID"], "4");
}

TEST(LongDay, ExpiredAnswersGoInSmallStepsAndALookDeletesNone) {
  const ScratchFolder data;
  const auto count = [&] { return Database(data.path + "/accounts.sqlite").Run("SELECT count(*) FROM answers")[0]; };
  constexpr int kStep = GameService::kPruneStep;
  AccountStore store(data.path);
  {
    Transaction transaction = store.Begin();
    for (int i = 0; i < 2 * kStep + 10; ++i) {
      store.KeepAnswer("old", "user/stamina/add", std::to_string(i), "{}", kNoon - kAnswersKeptFor - i);
    }
    store.KeepAnswer("new", "user/stamina/add", "k", R"({"point":1})", kNoon - kAnswersKeptFor + 1);
    transaction.Commit();
  }
  EXPECT_EQ(store.KeptAnswer("old", "user/stamina/add", "0", kNoon), std::nullopt);
  EXPECT_EQ(count(), std::to_string(2 * kStep + 11));
  EXPECT_EQ(store.PruneAnswers(kNoon, kStep), kStep);
  EXPECT_EQ(store.PruneAnswers(kNoon, kStep), kStep);
  EXPECT_EQ(store.PruneAnswers(kNoon, kStep), 10);
  EXPECT_EQ(store.PruneAnswers(kNoon, kStep), 0);
  EXPECT_EQ(store.KeptAnswer("new", "user/stamina/add", "k", kNoon), R"({"point":1})");
}

TEST(LongDay, TheServerPrunesExpiredAnswersOnItsOwn) {
  StoredServer stored;
  {
    AccountStore store(stored.data.path);
    Transaction transaction = store.Begin();
    for (int i = 0; i < 3 * GameService::kPruneStep; ++i) {
      store.KeepAnswer("old", "user/stamina/add", std::to_string(i), "{}", kNoon - kAnswersKeptFor - 1);
    }
    transaction.Commit();
  }
  constexpr const char* kAnswers = "SELECT count(*) FROM answers";
  LocalServer& server = stored.Start();
  EXPECT_TRUE(stored.Becomes(kAnswers, "0"));

  AccountEditor account = server.CreateAccount().SetGems(5);
  httplib::Client device(server.Origin());
  const auto refill = [&] {
    return device.Post("/api/user/stamina/add", {{"X-USER-TOKEN", account.token}, {"X-REQUEST-KEY", "k1"}},
                       "usePoint=1", "application/x-www-form-urlencoded");
  };
  ASSERT_EQ(refill()->status, 200);
  ASSERT_EQ(refill()->status, 200);
  EXPECT_EQ(account.State().gems, 4);
  EXPECT_EQ(stored.Count(kAnswers), "1");
  // Once it is past keeping, the same key is a new wish.
  server.AdvanceClock(kAnswersKeptFor);
  EXPECT_TRUE(stored.Becomes(kAnswers, "0"));
  ASSERT_EQ(refill()->status, 200);
  EXPECT_EQ(account.State().gems, 3);
}

// A commit leaves its pages in the log, and the database file grows only as the log is copied into it. That happens
// beside the requests, without one as large as a commit would copy by itself.
TEST(LongDay, TheLogIsCopiedIntoTheFileBesideTheRequests) {
  const ScratchFolder data;
  GameService service(ORCHARD_SERVER_FIXTURE, data.path, 1);
  const std::string file = data.path + "/accounts.sqlite";
  const auto before = std::filesystem::file_size(file);
  const std::string body(256 << 10, 'x');  // about 130 pages, sealed
  service.Transact([&](AccountStore& accounts, Time now) { accounts.KeepAnswer("t", "user/status", "k", body, now); });
  for (int i = 0; i < 250 && std::filesystem::file_size(file) < before + 2 * body.size(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_GE(std::filesystem::file_size(file), before + 2 * body.size());
  service.Transact(
      [&](AccountStore& accounts, Time now) { EXPECT_EQ(accounts.KeptAnswer("t", "user/status", "k", now), body); });
}

}  // namespace
}  // namespace orchard::server
