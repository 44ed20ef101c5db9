// The more-games feed against real HTTP servers on 127.0.0.1: the local
// remote-values service for the ordinary answers, and small hostile servers
// for the answers a broken or unfriendly service might give.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "RemoteValuesService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/net/WebRequest.h"
#include "shell/MoreGame.h"
#include "shell/SheetDataConnector.h"
#include "shell/UpDateGame.h"
#include "support/SolidPng.h"
#include "support/TestEngine.h"

namespace {

// The ampersand, space and equals sign would break up a query string if sent unencoded, so a
// request that arrives intact shows that the encoding works.
constexpr const char* kPassword = "p&ss w=rd";
// Settle compares the status with this text, so it must match the connector's own letter for
// letter, trailing space included.
constexpr const char* kConnecting = "Stablishing Connection... ";
constexpr const char* kRetrieved = "Data Successfully Retrieved!";
constexpr const char* kDataError = "Data error: could not parse retrieved data as json.";

// The service puts its own address in place of {base}, so the pictures are fetched from the same
// local server.
const std::string kOurRow =
    R"({"bundleIdentifier": "com.huntgame.monsterhunt", "MoreGamesLink": "https://a.example/1,https://a.example/2",
        "moreGamesImageLink": "{base}/images/game1.png,{base}/images/game2.png", "Version": "9.9"})";
// Names another app and a different version, so a test can tell which row was picked.
const std::string kOtherRow =
    R"({"bundleIdentifier": "com.other.app", "MoreGamesLink": "https://b.example/1",
        "moreGamesImageLink": "{base}/images/game2.png", "Version": "2.0"})";

// A server the test writes itself; `answer` runs on the server's thread.
class HostileServer {
 public:
  explicit HostileServer(httplib::Server::Handler answer) {
    server_.Get("/exec", std::move(answer));
    // Binding happens before the thread starts, so the port is known and Url works once the
    // constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] {
      server_.listen_after_bind();
      // Lets the wait below end even when listening fails and the server never reports that it is
      // running.
      listenEnded_ = true;
    });
    // A stop before the loop runs would be missed and leave the loop waiting for ever.
    while (!server_.is_running() && !listenEnded_) std::this_thread::yield();
  }
  ~HostileServer() {
    // Stopping makes the listening call return; without it the join would never finish.
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/exec"; }

 private:
  httplib::Server server_;
  int port_ = -1;
  std::atomic<bool> listenEnded_{false};
  std::thread thread_;
};

using testsupport::SolidPng;

// Each test gets its own engine and folder. The usual order is Serve or a HostileServer, then
// OpenFeed, then Settle, and only then the checks on status, preferences and log.
class FeedTest : public ::testing::Test {
 protected:
  FeedTest() {
    // The process id and the test's name keep tests that run side by side out of each other's
    // folder.
    dir = std::filesystem::temp_directory_path() / ("hunt-feed-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Parent folders are made too, since the name of a parameterised test contains a slash.
    std::filesystem::create_directories(dir);
  }
  ~FeedTest() override {
    // These lists are static and would otherwise carry over into the next test in the process.
    game::MoreGame::MoreGameLinks.clear();
    game::MoreGame::moreGameImage.clear();
    std::filesystem::remove_all(dir);
  }

  // Starts the local service on a free port with these rows.
  void Serve(const std::string& rows) {
    std::ofstream(dir / "rows.json") << rows;
    service = std::make_unique<tools::RemoteValuesService>(
        tools::RemoteValuesService::Options{dir / "rows.json", HUNT_TOOLS_SAMPLE_DIR, kPassword, "/exec"});
    // Port 0 asks the system for any free port. A failure here leaves Serve but not the calling
    // test.
    ASSERT_GT(service->Bind("127.0.0.1", 0), 0);
    service->Start();
  }

  // Opens a scene with the feed object pointed at `url`; the fetch starts with the scene.
  void OpenFeed(const std::string& url, const std::string& password = kPassword, float maxWait = 1.0e6F,
                bool withFeed = false) {
    // The builder runs inside OpenScene, so `connector` is set by the time it is used below. The
    // arguments are captured by value.
    t.engine.SetBuildList({{"Startup", [=, this] {
                             platform::GameObject& object = *platform::GameObject::Create("RemoteValues");
                             connector = &object.AddComponent<game::SheetDataConnector>();
                             connector->webServiceUrl = url;
                             connector->spreadsheetId = "sheet id";
                             connector->worksheetName = "Sheet1";
                             connector->password = password;
                             // The default limit of a million seconds keeps the timeout out of
                             // every test that does not set its own.
                             connector->maxWaitTime = maxWait;
                             connector->debugMode = true;
                             if (withFeed) object.AddComponent<game::MoreGame>().moreGameLoadingTime = imageDelay;
                           }}});
    t.engine.OpenScene(0);
    // With MoreGame on the object, the connect is left to that component.
    if (!withFeed) connector->Connect();
  }

  // Runs frames until the fetch has an outcome (bounded by wall time, never slept).
  void Settle() {
    // A status that is not yet kConnecting would otherwise end the loop below at once.
    t.Tick();  // the fetch starts with the scene's first frame
    // When time runs out the loop simply ends, and the test's own checks on the status report the
    // failure.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (connector->currentStatus == kConnecting && std::chrono::steady_clock::now() < deadline) t.Tick();
  }

  bool NothingStored() const {
    // Asks for the keys and not their values, because an empty version is stored as a real entry.
    return !t.prefs.HasKey("Version") && !t.prefs.HasKey("MoreGamesLinks") && !t.prefs.HasKey("MoreGameImageLink");
  }

  // Needs Serve first; until then there is no service.
  std::string LocalUrl() const { return service->BaseUrl() + "/exec"; }

  testsupport::TestEngine t;
  std::filesystem::path dir;
  std::unique_ptr<tools::RemoteValuesService> service;
  // Belongs to the scene object that OpenFeed creates, and is null before that.
  game::SheetDataConnector* connector = nullptr;
  // Read while the scene is being built, so a test must change it before OpenFeed.
  int imageDelay = 1;
};

TEST_F(FeedTest, TheRowForThisAppIsStored) {
  // Our row comes second, so falling back to the first row would not pass.
  Serve("[" + kOtherRow + "," + kOurRow + "]");
  OpenFeed(LocalUrl());
  Settle();
  EXPECT_EQ(connector->currentStatus, kRetrieved);
  EXPECT_EQ(connector->ssObjects.size(), 2U);
  EXPECT_EQ(t.prefs.GetString("Version"), "9.9");
  EXPECT_EQ(t.prefs.GetString("MoreGamesLinks"), "https://a.example/1,https://a.example/2");
  // The stored addresses are complete, with {base} already replaced.
  EXPECT_EQ(t.prefs.GetString("MoreGameImageLink"),
            service->BaseUrl() + "/images/game1.png," + service->BaseUrl() + "/images/game2.png");
  EXPECT_TRUE(t.log.Contains("Lenght count 2"));
  EXPECT_TRUE(t.log.Contains("cubdle identifier com.huntgame.monsterhunt"));
  EXPECT_TRUE(t.log.Contains("version 9.9"));
  EXPECT_TRUE(game::UpDateGame::IsUpdateRequired());
}

// The odd cells sit in a row for no app as well as in ours, so both must convert. A whole number
// keeps no decimals: 3 is stored as "3".
TEST_F(FeedTest, NumbersAndTruthValuesAreReadAsTheirTextAndNullAsEmptyInEveryRow) {
  // Spreadsheet services send numbers as numbers; one such cell anywhere must not stop the feed.
  Serve(R"([{"bundleIdentifier": 42, "MoreGamesLink": true, "moreGamesImageLink": null, "Version": 1.5},
            {"bundleIdentifier": "com.huntgame.monsterhunt", "MoreGamesLink": "https://a.example/1",
             "moreGamesImageLink": null, "Version": 3}])");
  OpenFeed(LocalUrl());
  Settle();
  EXPECT_EQ(connector->currentStatus, kRetrieved);
  EXPECT_EQ(t.prefs.GetString("Version"), "3");
  EXPECT_FALSE(t.prefs.HasKey("MoreGamesLinks")) << "a null picture list is empty, so no pair is stored";
  EXPECT_TRUE(game::UpDateGame::IsUpdateRequired());
}

TEST_F(FeedTest, ANumberVersionInTheOnlyRowIsStoredAsItsText) {
  Serve(R"([{"bundleIdentifier": "com.huntgame.monsterhunt", "MoreGamesLink": "https://a.example/1",
             "moreGamesImageLink": "{base}/images/game1.png", "Version": 1.5}])");
  OpenFeed(LocalUrl());
  Settle();
  EXPECT_EQ(t.prefs.GetString("Version"), "1.5");
  // This row has a picture list as well, so the pair is complete and the link is stored.
  EXPECT_EQ(t.prefs.GetString("MoreGamesLinks"), "https://a.example/1");
}

TEST_F(FeedTest, WithoutAMatchingRowTheFirstRowIsUsed) {
  Serve("[" + kOtherRow + "]");
  OpenFeed(LocalUrl());
  Settle();
  EXPECT_EQ(t.prefs.GetString("Version"), "2.0");
  EXPECT_EQ(t.prefs.GetString("MoreGamesLinks"), "https://b.example/1");
  // That line is logged for a matching row, so its absence shows that the fallback was taken.
  EXPECT_FALSE(t.log.Contains("cubdle identifier"));
}

TEST_F(FeedTest, AnEmptyVersionStoresTheEmptyTextAndTurnsTheUpdatePromptOff) {
  Serve(R"([{"bundleIdentifier": "com.huntgame.monsterhunt", "Version": ""}])");
  OpenFeed(LocalUrl());
  Settle();
  EXPECT_EQ(connector->currentStatus, kRetrieved);
  // Tells a stored empty text from an entry that was never written.
  ASSERT_TRUE(t.prefs.HasKey("Version"));
  EXPECT_EQ(t.prefs.GetString("Version"), "");
  EXPECT_FALSE(t.prefs.HasKey("MoreGamesLinks")) << "links are stored only in pairs";
  EXPECT_FALSE(game::UpDateGame::IsUpdateRequired());
}

TEST_F(FeedTest, AnEmptyTableStoresNothing) {
  Serve("[]");
  OpenFeed(LocalUrl());
  Settle();
  // An empty array is a valid answer, so the status reports success and not a data error.
  EXPECT_EQ(connector->currentStatus, kRetrieved);
  EXPECT_TRUE(t.log.Contains("Lenght count 0"));
  EXPECT_TRUE(NothingStored());
}

TEST_F(FeedTest, AWrongPasswordIsRefusedAndNeverShown) {
  Serve("[" + kOurRow + "]");
  OpenFeed(LocalUrl(), "not-it");
  Settle();
  EXPECT_EQ(connector->currentStatus, "Connection error: Incorrect Password.");
  EXPECT_TRUE(NothingStored());
  // The request address is logged with its password masked, so the line can still be checked for.
  EXPECT_TRUE(t.log.Contains("pass=****"));
  EXPECT_FALSE(t.log.Contains("not-it"));
}

TEST_F(FeedTest, ThePasswordReachesTheServiceEncodedAndNeverTheLog) {
  // Declared before the server, so it outlives the thread that writes to it.
  std::string received;
  HostileServer server([&received](const httplib::Request& request, httplib::Response& response) {
    received = request.get_param_value("pass");
    // The error answer repeats the password in its body, so an error message that quoted the body
    // would give it away.
    response.status = 500;
    response.set_content(std::string("server echo: ") + kPassword, "text/plain");
  });
  OpenFeed(server.Url());
  Settle();
  EXPECT_EQ(received, kPassword);
  // Searching backwards from position 0 is a test for a prefix; the text after it varies with the
  // elapsed time.
  EXPECT_EQ(connector->currentStatus.rfind("Connection error after", 0), 0U) << connector->currentStatus;
  EXPECT_FALSE(t.log.Contains(kPassword));
  // The encoded form is checked too, since masking only the plain text would still leave it in a
  // logged address.
  EXPECT_FALSE(t.log.Contains(platform::WebRequest::UrlEncode(kPassword)));
  EXPECT_EQ(connector->currentStatus.find(kPassword), std::string::npos);
}

TEST_F(FeedTest, AServiceThatEchoesThePasswordGetsItStoredAndLoggedOnlyMasked) {
  // Holds the password once plain and once encoded; each must turn into its own ****.
  const std::string echoed = std::string("1.0 ?pass=") + kPassword + "&pass=" + platform::WebRequest::UrlEncode(kPassword);
  Serve(R"([{"bundleIdentifier": "com.huntgame.monsterhunt", "MoreGamesLink": "https://a.example/?p=)" +
        std::string(kPassword) + R"(", "moreGamesImageLink": "{base}/images/game1.png", "Version": ")" + echoed + R"("}])");
  OpenFeed(LocalUrl());
  Settle();
  EXPECT_EQ(connector->currentStatus, kRetrieved);
  EXPECT_EQ(t.prefs.GetString("Version"), "1.0 ?pass=****&pass=****");
  EXPECT_EQ(t.prefs.GetString("MoreGamesLinks"), "https://a.example/?p=****");
  EXPECT_TRUE(t.log.Contains("version 1.0 ?pass=****&pass=****"));
  EXPECT_FALSE(t.log.Contains(kPassword));
  EXPECT_FALSE(t.log.Contains(platform::WebRequest::UrlEncode(kPassword)));
}

TEST_F(FeedTest, AConnectionErrorIsLoggedAsASentence) {
  // Nothing is expected to listen on port 1, so the connection is refused without waiting for a
  // timeout.
  OpenFeed("http://127.0.0.1:1/exec");
  Settle();
  EXPECT_EQ(connector->currentStatus.rfind("Connection error after", 0), 0U) << connector->currentStatus;
  EXPECT_TRUE(t.log.Contains("Connection error after ")) << "the log line is glued";
  // Together with the check above, this shows that there are spaces on both sides of the elapsed
  // time.
  EXPECT_TRUE(t.log.Contains(" seconds: ")) << "the log line is glued";
}

// `name` becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores; `body` is served as the rows.
struct BadAnswer {
  const char* name;
  const char* body;
};

class FeedBadAnswerTest : public FeedTest, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(FeedBadAnswerTest, EndsInTheDataErrorWithNothingStored) {
  Serve(GetParam().body);
  OpenFeed(LocalUrl());
  Settle();
  EXPECT_EQ(connector->currentStatus, kDataError);
  EXPECT_TRUE(NothingStored());
  // Rows read before the bad part must not be left behind either.
  EXPECT_TRUE(connector->ssObjects.empty());
}

// Some bodies are broken JSON, such as an array with text after it. Others parse but have the
// wrong shape: an object in place of the array, numbers in place of rows, or an object or array
// inside a cell.
INSTANTIATE_TEST_SUITE_P(
    Answers, FeedBadAnswerTest,
    ::testing::Values(BadAnswer{"Malformed", R"([{"Version": "1.0")"}, BadAnswer{"TrailingGarbage", "[] nope"},
                      BadAnswer{"NotAnArray", R"({"Version": "1.0"})"}, BadAnswer{"RowNotAnObject", R"([1, 2])"},
                      BadAnswer{"ObjectCell", R"([{"Version": {"major": 1}}])"},
                      BadAnswer{"ArrayCell", R"([{"MoreGamesLink": ["https://a.example/1"]}])"},
                      BadAnswer{"DeepNesting", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"},
                      BadAnswer{"Empty", ""}),
    [](const auto& answer) { return std::string(answer.param.name); });

TEST_F(FeedTest, AHugeResponseIsCutOffWithNothingStored) {
  HostileServer server([](const httplib::Request&, httplib::Response& response) {
    // 4 << 20 is 4,194,304 spaces inside a valid empty array, so only the size can be the reason
    // for the refusal.
    response.set_content("[" + std::string(4U << 20U, ' ') + "]", "application/json");
  });
  OpenFeed(server.Url());
  Settle();
  EXPECT_EQ(connector->currentStatus.rfind("Connection error after", 0), 0U) << connector->currentStatus;
  EXPECT_NE(connector->currentStatus.find("larger than"), std::string::npos) << connector->currentStatus;
  EXPECT_TRUE(NothingStored());
}

TEST_F(FeedTest, ARedirectLoopEndsInAConnectionError) {
  HostileServer server([](const httplib::Request& request, httplib::Response& response) {
    // The target is this same handler, so no request ever gets a body and only a limit on
    // redirects can end the chain.
    response.set_redirect("/exec?" + request.get_param_value("action"));
  });
  OpenFeed(server.Url());
  Settle();
  EXPECT_EQ(connector->currentStatus.rfind("Connection error after", 0), 0U) << connector->currentStatus;
  EXPECT_TRUE(NothingStored());
}

TEST_F(FeedTest, ASilentServerTimesOutInGameTimeAndAPauseDoesNotCount) {
  // These three are declared outside the server's block because its thread uses them until the
  // server is destroyed.
  std::mutex mutex;
  std::condition_variable released;
  bool release = false;
  {
    HostileServer server([&](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(mutex);
      // Holds the answer back until the test lets go, so the client's own limit has to end the
      // fetch.
      released.wait(lock, [&] { return release; });
      response.set_content("[]", "application/json");
    });
    OpenFeed(server.Url(), kPassword, 10.0F);
    platform::Time::SetTimeScale(0.0F);
    // 1200 frames are 20 s, twice the limit of 10 s, yet at time scale 0 none of it counts.
    t.Tick(1200);
    EXPECT_EQ(connector->currentStatus, kConnecting) << "paused frames add nothing";
    platform::Time::SetTimeScale(1.0F);
    // 590 frames are about 9.83 s, just short of the limit; the 20 below bring the total to 610,
    // about 10.17 s.
    t.Tick(590);
    EXPECT_EQ(connector->currentStatus, kConnecting);
    t.Tick(20);
    EXPECT_TRUE(t.log.Contains("Max wait time reached, connection aborted."));
    EXPECT_EQ(connector->currentStatus.rfind("Connection error after", 0), 0U) << connector->currentStatus;
    EXPECT_TRUE(NothingStored());
    {
      std::lock_guard lock(mutex);
      // Must happen before the block ends: the server's destructor joins its thread, which would
      // still be waiting in the handler.
      release = true;
    }
    released.notify_all();
  }
}

TEST_F(FeedTest, TheFeedDownloadsAndDecodesTheStoredImagesAfterItsDelay) {
  Serve("[" + kOurRow + "]");
  imageDelay = 3600;  // the fetch's frames must not reach it; the test starts the downloads
  OpenFeed(LocalUrl(), kPassword, 1.0e6F, true);
  Settle();
  ASSERT_NE(game::MoreGame::instance, nullptr);
  // Called only after Settle, because the addresses come from the preferences the fetch has
  // stored.
  game::MoreGame::instance->DownloadImages();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  auto loaded = [] {
    // The size is checked first, so the slots are not indexed before they exist; a slot is empty
    // until its picture arrives.
    return game::MoreGame::moreGameImage.size() == 2 && game::MoreGame::moreGameImage[0] &&
           game::MoreGame::moreGameImage[1];
  };
  while (!loaded() && std::chrono::steady_clock::now() < deadline) t.Tick();
  ASSERT_TRUE(loaded());
  EXPECT_EQ(game::MoreGame::moreGameImage[0]->width, 2);
  // 16 bytes are 2 x 2 pixels of four channels.
  EXPECT_EQ(game::MoreGame::moreGameImage[0]->rgba.size(), 16U);
  EXPECT_EQ(game::MoreGame::MoreGameLinks, (std::vector<std::string>{"https://a.example/1", "https://a.example/2"}));
  EXPECT_TRUE(t.log.Contains("ImageURL:" + service->BaseUrl() + "/images/game1.png"));
}

TEST_F(FeedTest, ATrailingCommaYieldsALastEmptyEntryAndMissingImagesStayEmpty) {
  // Stored before the scene opens; the fetch cannot replace them, as its address is not expected
  // to answer.
  t.prefs.SetString("MoreGamesLinks", "https://a.example/1,");
  t.prefs.SetString("MoreGameImageLink", "http://127.0.0.1:9/none.png,file:///etc/passwd");
  OpenFeed("http://127.0.0.1:9/exec", kPassword, 1.0e6F, true);
  // 1.1 s is 66 frames, just past the delay of 1 that `imageDelay` starts with.
  t.Advance(1.1F);
  EXPECT_EQ(game::MoreGame::MoreGameLinks, (std::vector<std::string>{"https://a.example/1", ""}));
  // Every address gets a slot, whether or not a picture ever arrives for it.
  ASSERT_EQ(game::MoreGame::moreGameImage.size(), 2U);
  EXPECT_FALSE(game::MoreGame::moreGameImage[1]) << "only web addresses are fetched";
}

// Starts the feed's downloads of these picture addresses and runs frames until the shown slots
// have their pictures (bounded by wall time, never slept).
void DownloadUntilShown(testsupport::TestEngine& t, const std::string& images, std::size_t shown) {
  // Needs a scene opened with the feed component, since the download goes through
  // MoreGame::instance.
  t.prefs.SetString("MoreGamesLinks", "https://a.example/1");
  t.prefs.SetString("MoreGameImageLink", images);
  game::MoreGame::instance->DownloadImages();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Looks only at the first `shown` slots, because later ones may stay empty for good.
  auto loaded = [shown] {
    const auto& pictures = game::MoreGame::moreGameImage;
    if (pictures.size() < shown) return false;
    for (std::size_t i = 0; i < shown; ++i) {
      if (!pictures[i]) return false;
    }
    return true;
  };
  while (!loaded() && std::chrono::steady_clock::now() < deadline) t.Tick();
  // A failure here leaves only this helper; the calling test runs on.
  ASSERT_TRUE(loaded());
}

TEST_F(FeedTest, OfManyPicturesOnlyThoseOfTheShownSlotsAreFetchedAndKept) {
  Serve("[" + kOurRow + "]");
  imageDelay = 3600;
  OpenFeed(LocalUrl(), kPassword, 1.0e6F, true);
  // The fetch has to finish first, or its row would overwrite the picture list stored below.
  Settle();
  std::string images;
  for (int i = 0; i < 10; ++i) {
    // Ten addresses that alternate between the two sample pictures, joined by commas without a
    // trailing one.
    images += (i == 0 ? "" : ",") + service->BaseUrl() + "/images/game" + std::to_string(i % 2 + 1) + ".png";
  }
  DownloadUntilShown(t, images, game::MoreGame::kShownSlots);
  // Half a second more gives an unwanted picture the chance to arrive; checking at once could miss
  // it.
  t.Tick(30);
  const auto& pictures = game::MoreGame::moreGameImage;
  ASSERT_EQ(pictures.size(), 10U);
  for (std::size_t i = game::MoreGame::kShownSlots; i < pictures.size(); ++i) EXPECT_FALSE(pictures[i]) << i;
  EXPECT_EQ(t.log.Count("ImageURL:"), 10U) << "every address is still logged";
}

TEST_F(FeedTest, ALargePictureArrivesShrunkToItsSlot) {
  // Declared before the server, whose handler keeps a reference to it.
  const std::string png = SolidPng(2048, 2048);
  HostileServer server([&png](const httplib::Request&, httplib::Response& response) {
    response.set_content(png, "image/png");
  });
  imageDelay = 3600;
  // The feed's own fetch is meant to fail here, so it stores no addresses over the test's.
  OpenFeed("http://127.0.0.1:9/exec", kPassword, 1.0e6F, true);
  t.Tick();
  DownloadUntilShown(t, server.Url(), 1);
  const auto& picture = *game::MoreGame::moreGameImage[0];
  EXPECT_EQ(picture.width, game::MoreGame::kSlotWidth);
  EXPECT_EQ(picture.height, game::MoreGame::kSlotHeight);
  // The pixel buffer must match the reduced size, not the 2048 x 2048 of the source.
  EXPECT_EQ(picture.rgba.size(), static_cast<std::size_t>(picture.width) * picture.height * 4U);
}

}  // namespace
