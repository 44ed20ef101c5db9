#pragma once
// Fetches the remote values once: a GET to the spreadsheet web service, timed
// in game time, whose answer (a JSON array of rows) picks the row meant for
// this app and stores its more-games links, image addresses and the latest
// version. Every outcome ends in a status text; the password never reaches
// the log or the status.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

class SheetDataConnector : public platform::Behaviour {
 public:
  std::string webServiceUrl;
  std::string spreadsheetId;
  std::string worksheetName;
  std::string password;
  float maxWaitTime = 10.0F;
  std::string statisticsWorksheetName = "Statistics";
  bool debugMode = false;
  std::string currentStatus;
  // The rows of the last successful fetch, as JSON text.
  std::vector<std::string> ssObjects;
  bool saveToGS = false;

  void Awake() override;

  // Starts the fetch.
  void Connect();
  // Uploads are switched off: nothing sets saveToGS.
  void SaveDataOnTheCloud(const std::string& ballName, float collisionMagnitude);

  // The request address, and the same with the password's value masked.
  std::string RequestUrl() const;
  std::string MaskedRequestUrl() const;

 private:
  platform::Routine Fetch();
  void Fail(std::string status);
  void Parse(const std::string& response);
  // Replaces the password wherever a text might repeat it.
  std::string Redact(std::string text) const;
};

}  // namespace game
