/*
 * Turns a JSON array of objects into rows of plain text and picks the row for an app identifier.
 * `Read` empties the table first, then checks depth, syntax and shape before it stores anything,
 * so a refused response leaves no rows behind. `RowFor` returns a pointer into that storage, which
 * the next `Read` invalidates.
 */
#include "shell/RemoteValuesTable.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr int kMaxDepth = 16;
constexpr const char* kReadColumns[] = {"bundleIdentifier", "MoreGamesLink", "moreGamesImageLink", "Version"};

bool TooDeep(const std::string& text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // An escaped quote does not end the string, so in "a\"[" the bracket is still text and is
      // not counted.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      // Sixteen open brackets pass; the seventeenth is refused.
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

bool WellFormed(const nlohmann::json& rows) {
  if (!rows.is_array()) return false;
  for (const auto& row : rows) {
    if (!row.is_object()) return false;
    for (const char* column : kReadColumns) {
      const auto cell = row.find(column);
      // Just the columns that are read must hold plain values. A missing one is accepted, and
      // other columns may hold anything.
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

bool RemoteValuesTable::Read(const std::string& response) {
  rowTexts_.clear();
  rows_.clear();
  // Runs on the raw text so that no tree is built from a deeply nested response; `dump` below
  // recurses with each level.
  if (TooDeep(response)) return false;
  // The final `false` turns parse exceptions off, and bad text gives a discarded value instead.
  const nlohmann::json table = nlohmann::json::parse(response, nullptr, false);
  if (table.is_discarded() || !WellFormed(table)) return false;
  for (const auto& row : table) {
    // -1 keeps the row on one line, and the handler replaces invalid UTF-8 where `dump` would
    // otherwise throw.
    rowTexts_.push_back(row.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // `Cell` gives an empty string for both a missing and a null identifier; the flag tells them
    // apart for `RowFor`.
    rows_.push_back(Row{Cell(row, "bundleIdentifier"), Cell(row, "MoreGamesLink"), Cell(row, "moreGamesImageLink"),
                        Cell(row, "Version"), row.contains("bundleIdentifier")});
  }
  return true;
}

const RemoteValuesTable::Row* RemoteValuesTable::RowFor(const std::string& identifier, bool& matched) const {
  matched = false;
  if (rows_.empty()) return nullptr;
  for (const Row& row : rows_) {
    if (row.hasBundleIdentifier && row.bundleIdentifier == identifier) {
      matched = true;
      return &row;
    }
  }
  // With no match the first row serves as the fallback, and `matched` stays false so the caller
  // can tell.
  return &rows_.front();
}

}  // namespace game
