#pragma once
// The remote-values answer read as a table: a JSON array of row objects whose
// read columns hold single values (text, numbers, truth values or null, each
// read as its text). Nesting deeper than a table needs is refused before the
// JSON is parsed.

#include <string>
#include <vector>

namespace game {

class RemoteValuesTable {
 public:
  struct Row {
    std::string bundleIdentifier;
    std::string moreGamesLink;
    std::string moreGamesImageLink;
    std::string version;
    bool hasBundleIdentifier = false;
  };

  // False, leaving the table empty, for an answer that is not such a table.
  bool Read(const std::string& response);

  // Every row as JSON text, and its read columns.
  const std::vector<std::string>& rowTexts() const { return rowTexts_; }
  const std::vector<Row>& rows() const { return rows_; }

  // The row for `identifier`, else the first; null for an empty table.
  const Row* RowFor(const std::string& identifier, bool& matched) const;

 private:
  std::vector<std::string> rowTexts_;
  std::vector<Row> rows_;
};

}  // namespace game
