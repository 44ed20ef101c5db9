#include "shell/SheetDataConnector.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/net/WebRequest.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/StoredKeys.h"

namespace game {
namespace {

constexpr const char* kIncorrectPassword = "\"Incorrect Password.\"";
constexpr const char* kDataError = "Data error: could not parse retrieved data as json.";
constexpr std::size_t kMaxResponseBytes = 256U * 1024U;
constexpr int kMaxDepth = 16;
constexpr const char* kReadColumns[] = {"bundleIdentifier", "MoreGamesLink", "moreGamesImageLink", "Version"};

std::string Seconds(double seconds) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, seconds);
  return std::string(text, result.ptr);
}

// Nesting deeper than a table of rows needs is refused before parsing.
bool TooDeep(const std::string& text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// Rows are objects whose read columns, when present, hold a single value:
// spreadsheet services send text, numbers, truth values or null.
bool WellFormed(const nlohmann::json& rows) {
  if (!rows.is_array()) return false;
  for (const auto& row : rows) {
    if (!row.is_object()) return false;
    for (const char* column : kReadColumns) {
      const auto cell = row.find(column);
      if (cell != row.end() && cell->is_structured()) return false;
    }
  }
  return true;
}

// A cell as its text: a number or truth value as written, null as empty.
std::string Cell(const nlohmann::json& row, const char* column) {
  const auto cell = row.find(column);
  if (cell == row.end() || cell->is_null()) return std::string();
  if (cell->is_string()) return cell->get<std::string>();
  return cell->dump();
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
    co_await platform::NextFrame{};
    elapsed += platform::Time::deltaTime();
    if (elapsed >= maxWaitTime) {
      currentStatus = "Max wait time reached, connection aborted.";
      platform::Debug::Log(currentStatus);
      request->Abort();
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
  if (response == kIncorrectPassword) {
    Fail("Connection error: Incorrect Password.");
    return;
  }
  if (TooDeep(response)) {
    Fail(kDataError);
    return;
  }
  const nlohmann::json rows = nlohmann::json::parse(response, nullptr, false);
  if (rows.is_discarded() || !WellFormed(rows)) {
    Fail(kDataError);
    return;
  }
  ssObjects.clear();
  for (const auto& row : rows) ssObjects.push_back(row.dump());
  currentStatus = "Data Successfully Retrieved!";

  platform::Debug::Log("Lenght count " + std::to_string(rows.size()));
  if (rows.empty()) return;
  const std::string identifier = platform::Application::identifier();
  const nlohmann::json* chosen = &rows.front();
  for (const auto& row : rows) {
    if (row.contains("bundleIdentifier") && Cell(row, "bundleIdentifier") == identifier) {
      chosen = &row;
      platform::Debug::Log("cubdle identifier " + Redact(Cell(row, "bundleIdentifier")));
      break;
    }
  }
  // A service that echoes the request would hand back the password: never stored in clear.
  const std::string links = Redact(Cell(*chosen, "MoreGamesLink"));
  const std::string images = Redact(Cell(*chosen, "moreGamesImageLink"));
  const std::string version = Redact(Cell(*chosen, "Version"));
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
  if (password.empty()) return text;
  const std::string encoded = platform::WebRequest::UrlEncode(password);
  for (const std::string& secret : {password, encoded}) {
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 4)) {
      text.replace(at, secret.size(), "****");
    }
  }
  return text;
}

}  // namespace game
