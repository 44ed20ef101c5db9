/*
 * Checks a connector to a remote sheet: its defaults, the request address it builds, and how it
 * takes reports from a bounce counter. The fixture puts the two on separate objects and links them
 * through the counter's conn.
 */
#include "shell/SheetDataConnector.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "shell/BounceCounter.h"
#include "support/TestEngine.h"

namespace {

class SheetDataConnectorTest : public ::testing::Test {
 protected:
  SheetDataConnectorTest() {
    t.engine.SetBuildList({{"Startup", [this] {
                             connector = &platform::GameObject::Create("RemoteValues")->AddComponent<game::SheetDataConnector>();
                             counter = &platform::GameObject::Create("Ball")->AddComponent<game::BounceCounter>();
                             counter->conn = connector;
                           }}});
    t.engine.OpenScene(0);
    t.Tick();
  }
  testsupport::TestEngine t;
  game::SheetDataConnector* connector = nullptr;
  game::BounceCounter* counter = nullptr;
};

TEST_F(SheetDataConnectorTest, StartsOfflineWithUploadsOff) {
  EXPECT_EQ(connector->currentStatus, "Offline");
  EXPECT_FALSE(connector->saveToGS);
  EXPECT_EQ(connector->statisticsWorksheetName, "Statistics");
  EXPECT_FLOAT_EQ(connector->maxWaitTime, 10.0F);
}

TEST_F(SheetDataConnectorTest, TheRequestKeepsItsParametersWithEveryValueEncodedAndThePasswordMaskedForTheLog) {
  connector->webServiceUrl = "https://sheets.example/exec";
  // Copied raw, the & and = in these values would split the query into extra parameters. Encoded,
  // & becomes %26, = becomes %3D and a space becomes %20.
  connector->spreadsheetId = "id&x=1";
  connector->worksheetName = "My Sheet";
  connector->password = "a b&c";
  EXPECT_EQ(connector->RequestUrl(),
            "https://sheets.example/exec?ssid=id%26x%3D1&sheet=My%20Sheet&pass=a%20b%26c&action=GetData");
  // The mask is four asterisks although the password has five characters, so a log does not give
  // away its length.
  EXPECT_EQ(connector->MaskedRequestUrl(),
            "https://sheets.example/exec?ssid=id%26x%3D1&sheet=My%20Sheet&pass=****&action=GetData");
}

TEST_F(SheetDataConnectorTest, BounceReportsReachTheConnectorAndChangeNothing) {
  platform::Collision collision;
  collision.relativeVelocity = {3.0F, 4.0F, 0.0F};
  // Three reports follow: a normal one, one with tracking off, and one with tracking on but no
  // connector, where the null conn must be tolerated.
  counter->OnCollisionEnter(collision);
  counter->trackBounces = false;
  counter->OnCollisionEnter(collision);
  counter->conn = nullptr;
  counter->trackBounces = true;
  counter->OnCollisionEnter(collision);
  EXPECT_EQ(connector->currentStatus, "Offline");
  EXPECT_FALSE(connector->saveToGS);
}

}  // namespace
