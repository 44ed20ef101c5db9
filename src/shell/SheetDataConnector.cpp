/*
 * Runs one web request as a routine and turns its answer into stored preferences. Connect() starts
 * Fetch(), which polls the request once a frame, gives up on a timeout or failure, and hands a
 * successful body to Parse(). Parse() reads the body as a table, chooses a row and stores its
 * values. currentStatus follows the stages, and error texts and row values pass through Redact()
 * before they are logged or stored as preferences.
 */
#include "shell/SheetDataConnector.h"

#include <charconv>


#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/net/WebRequest.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/StoredKeys.h"
#include "shell/RemoteValuesTable.h"

namespace game {
namespace {

constexpr const char* kIncorrectPassword = "\"Incorrect Password.\"";
constexpr const char* kDataError = "Data error: could not parse retrieved data as json.";
constexpr std::size_t kMaxResponseBytes = 256U * 1024U;
std::string Seconds(double seconds) {
  char text[32];
  // Gives the shortest text that reads back as the same double, such as "2.5", which fits well
  // within 32 characters. No terminating null is written, so the end comes from result.ptr.
  const auto result = std::to_chars(text, text + sizeof text, seconds);
  return std::string(text, result.ptr);
}

}  // namespace

void SheetDataConnector::Awake() {
  currentStatus = "Offline";
  saveToGS = false;
}

void SheetDataConnector::Connect() { StartRoutine(Fetch()); }

// Reports are dropped: uploads act only with saveToGS, which nothing sets, and no upload exists.
void SheetDataConnector::SaveDataOnTheCloud(const std::string& /*ballName*/, float /*collisionMagnitude*/) {}

std::string SheetDataConnector::RequestUrl() const {
  using platform::WebRequest;
  // Encoding keeps a value such as "A&B" from starting a new parameter. The service address goes
  // in as it stands, so it must not carry a query of its own.
  return webServiceUrl + "?ssid=" + WebRequest::UrlEncode(spreadsheetId) +
         "&sheet=" + WebRequest::UrlEncode(worksheetName) + "&pass=" + WebRequest::UrlEncode(password) +
         "&action=GetData";
}

std::string SheetDataConnector::MaskedRequestUrl() const {
  using platform::WebRequest;
  return webServiceUrl + "?ssid=" + WebRequest::UrlEncode(spreadsheetId) +
         "&sheet=" + WebRequest::UrlEncode(worksheetName) + "&pass=****&action=GetData";
}

platform::Routine SheetDataConnector::Fetch() {
  if (debugMode) platform::Debug::Log("Connecting to webservice on " + MaskedRequestUrl());
  platform::WebRequest::Limits limits;
  limits.maxBytes = kMaxResponseBytes;
  auto request = platform::WebRequest::Get(RequestUrl(), limits);
  currentStatus = "Stablishing Connection... ";
  // A double: a float sum stops growing after some days of frames.
  double elapsed = 0.0;
  while (!request->isDone()) {
    // The wait comes before the sum, so the time added is that of the frame just begun; a request
    // that is already done leaves elapsed at 0.
    co_await platform::NextFrame{};
    elapsed += platform::Time::deltaTime();
    if (elapsed >= maxWaitTime) {
      currentStatus = "Max wait time reached, connection aborted.";
      platform::Debug::Log(currentStatus);
      request->Abort();
      // Leaves the loop, not the routine: the outcome is still judged by succeeded() below.
      break;
    }
  }
  if (!request->succeeded()) {
    // The status keeps its own glued text; the log line reads as a sentence.
    const std::string error = Redact(request->error());
    currentStatus = "Connection error after" + Seconds(elapsed) + "seconds: " + error;
    platform::Debug::LogError("Connection error after " + Seconds(elapsed) + " seconds: " + error);
    co_return;
  }
  platform::Debug::Log(Seconds(elapsed) + " : " + Redact(request->text()));
  currentStatus = "Connection stablished, parsing data...";
  Parse(request->text());
}

void SheetDataConnector::Parse(const std::string& response) {
  // The quotes belong to the compared text, as the service answers with a JSON string. Tested
  // before the table is read, because a string is no array and would be reported as a data error.
  if (response == kIncorrectPassword) {
    Fail("Connection error: Incorrect Password.");
    return;
  }
  RemoteValuesTable table;
  if (!table.Read(response)) {
    Fail(kDataError);
    return;
  }
  // Reached only after a successful read, so a failed fetch keeps the earlier rows.
  ssObjects = table.rowTexts();
  currentStatus = "Data Successfully Retrieved!";

  platform::Debug::Log("Lenght count " + std::to_string(table.rows().size()));
  bool matched = false;
  const RemoteValuesTable::Row* chosen = table.RowFor(platform::Application::identifier(), matched);
  // An empty table still counts as a success but leaves the stored preferences untouched.
  if (chosen == nullptr) return;
  if (matched) platform::Debug::Log("cubdle identifier " + Redact(chosen->bundleIdentifier));
  // A service that echoes the request would hand back the password: never stored in clear.
  const std::string links = Redact(chosen->moreGamesLink);
  const std::string images = Redact(chosen->moreGamesImageLink);
  const std::string version = Redact(chosen->version);
  // Links and images are replaced only as a pair; if either is empty, both old values stay. The
  // version is stored regardless, and an empty one makes UpDateGame ask for no update.
  if (!links.empty() && !images.empty()) {
    platform::PlayerPrefs::SetString(StoredKeys::MoreGamesLinks, links);
    platform::PlayerPrefs::SetString(StoredKeys::MoreGameImageLink, images);
  }
  platform::PlayerPrefs::SetString(StoredKeys::Version, version);
  platform::PlayerPrefs::Save();
  platform::Debug::Log("version " + version);
}

void SheetDataConnector::Fail(std::string status) {
  currentStatus = std::move(status);
  platform::Debug::LogError(currentStatus);
}

std::string SheetDataConnector::Redact(std::string text) const {
  // An empty search text is found at every position, so the loop below would insert masks without
  // end.
  if (password.empty()) return text;
  const std::string encoded = platform::WebRequest::UrlEncode(password);
  // Both forms are masked, since a text may quote the request address, where the password is
  // encoded.
  for (const std::string& secret : {password, encoded}) {
    // The search resumes after the four-character mask; otherwise a password of "*" would be found
    // inside its own mask for ever.
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 4)) {
      text.replace(at, secret.size(), "****");
    }
  }
  return text;
}

}  // namespace game
