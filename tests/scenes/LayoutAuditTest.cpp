// The screen layout test's judge on small screens built for the purpose:
// each kind of fault it must name, and each layering it must let pass.

#include "support/LayoutAudit.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/gl/FontAtlas.h"
#include "platform/ui/Image.h"
#include "scenes/UiBuilder.h"
#include "support/TestEngine.h"

namespace {

using scenes::UiBuilder;

// The two differ in what matters to the judge: an opaque panel hides what lies under it, while a
// see-through one leaves it readable, so overlaps still count.
const glm::vec4 kOpaque{0.1F, 0.1F, 0.1F, 1.0F};
const glm::vec4 kSeeThrough{0.0F, 0.0F, 0.0F, 0.4F};

// One small screen and its verdict. build fills an empty canvas, window is the size it is judged
// at, and overlays are rects in window pixels laid over the screen from outside the canvas.
struct AuditCase {
  const char* name;
  glm::vec2 window;
  bool faulty;
  std::function<void(platform::GameObject& canvas)> build;
  std::vector<testsupport::LayoutAudit::Overlay> overlays;
};

// The click handler for buttons that are only looked at.
void Nothing() {}

const AuditCase kCases[] = {
    {"ButtonsSideBySideThatMeet", {1280, 720}, true,
     [](platform::GameObject& canvas) {
       // On a canvas 1280 wide the centres are 0.2 x 1280 = 256 apart, but each button is 280
       // wide, so they overlap by 24.
       UiBuilder::Button(canvas, "Replay", UiBuilder::At({0.3F, 0.2F}, {0, 0}, {280, 70}), "Replay", Nothing);
       UiBuilder::Button(canvas, "Home", UiBuilder::At({0.5F, 0.2F}, {0, 0}, {280, 70}), "Home", Nothing);
     },
     {}},
    {"ButtonsSideBySideApart", {1280, 720}, false,
     [](platform::GameObject& canvas) {
       // The same buttons with centres 512 apart, which leaves 232 between them.
       UiBuilder::Button(canvas, "Replay", UiBuilder::At({0.3F, 0.2F}, {0, 0}, {280, 70}), "Replay", Nothing);
       UiBuilder::Button(canvas, "Home", UiBuilder::At({0.7F, 0.2F}, {0, 0}, {280, 70}), "Home", Nothing);
     },
     {}},
    {"AButtonOverASeeThroughReadout", {1280, 720}, true,
     [](platform::GameObject& canvas) {
       // The panel reaches from about 207 to 407 across and the button from 309 to 459, and they
       // share some 20 in height, so the button covers a corner of the readout.
       auto& box = UiBuilder::Panel(canvas, "Monsters", UiBuilder::At({0.24F, 0.87F}, {0, 0}, {200, 70}), kSeeThrough);
       UiBuilder::Label(box.gameObject(), "Value", UiBuilder::Fill(), "3", 30);
       UiBuilder::Button(canvas, "Cam", UiBuilder::At({0.3F, 0.8F}, {0, 0}, {150, 70}), "Cam 1", Nothing);
     },
     {}},
    {"ABarOverAReadout", {1280, 720}, true,
     [](platform::GameObject& canvas) {
       auto& box = UiBuilder::Panel(canvas, "Wave", UiBuilder::At({0.08F, 0.87F}, {0, 0}, {200, 70}), kSeeThrough);
       UiBuilder::Label(box.gameObject(), "Value", UiBuilder::At({0.5F, 0.0F}, {0, 19}, {200, 36}), "1", 30);
       // Raised 20 from the panel's centre and 18 high, the bar ends 29 from it, well inside the
       // panel's 35. It takes no clicks, yet it still has to be reported for what it covers.
       UiBuilder::Panel(canvas, "Bar", UiBuilder::At({0.08F, 0.87F}, {0, 20}, {180, 18}), {0.9F, 0.2F, 0.2F, 1.0F}).raycastTarget = false;
     },
     {}},
    {"ADialogOnAnOpaquePanelOverTheMenu", {1280, 720}, false,
     [](platform::GameObject& canvas) {
       UiBuilder::Button(canvas, "Play", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {360, 90}), "Play", Nothing);
       // Added after Play and larger on both sides, 680 by 460 against 360 by 90, so Play is
       // wholly hidden and no longer competes with the dialog.
       auto& box = UiBuilder::Panel(canvas, "Dialog", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {680, 460}), kOpaque);
       UiBuilder::Label(box.gameObject(), "Title", UiBuilder::At({0.5F, 1.0F}, {0, -50}, {620, 60}), "Quit", 40);
       UiBuilder::Button(box.gameObject(), "Yes", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {260, 80}), "Yes", Nothing);
     },
     {}},
    {"AFreeCloseButtonOnASolidPopup", {1280, 720}, false,
     [](platform::GameObject& canvas) {
       auto& popup = UiBuilder::Panel(canvas, "Confirmation", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {700, 340}), kOpaque);
       UiBuilder::Label(popup.gameObject(), "Message", UiBuilder::At({0.5F, 0.7F}, {0, 0}, {640, 80}), "Watch a video?", 30);
       // A child of the canvas and not of the popup, so being its child cannot excuse the overlap.
       // It lies fully on the popup, from 20 to 300 across where the popup reaches 350, and stays
       // below the message.
       UiBuilder::Button(canvas, "Close", UiBuilder::At({0.5F, 0.5F}, {160, -110}, {280, 80}), "Close", Nothing);
     },
     {}},
    {"PiecesOfOneDrawing", {1280, 720}, false,
     [](platform::GameObject& canvas) {
       // An invisible holder that makes the parts below one drawing. Grip overlaps the lower half
       // of Body on purpose, and neither takes clicks.
       auto& picture = UiBuilder::Panel(canvas, "Picture", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {220, 100}), glm::vec4(0.0F));
       picture.raycastTarget = false;
       UiBuilder::Panel(picture.gameObject(), "Body", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {120, 30}), kOpaque).raycastTarget = false;
       UiBuilder::Panel(picture.gameObject(), "Grip", UiBuilder::At({0.5F, 0.5F}, {-30, -20}, {20, 40}), kOpaque).raycastTarget = false;
     },
     {}},
    {"ALongTextInAOneLineBox", {1280, 720}, true,
     [](platform::GameObject& canvas) {
       // At size 30 the sentence is much wider than 200, and a height of 40 leaves no room for a
       // second line.
       UiBuilder::Label(canvas, "Message", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {200, 40}), "Buy the Heavy Repeater now?", 30);
     },
     {}},
    {"ATextWiderThanItsPanel", {1280, 720}, true,
     [](platform::GameObject& canvas) {
       auto& box = UiBuilder::Panel(canvas, "Box", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {120, 60}), kOpaque);
       // The label's box is 400 wide on a panel of 120, so it sticks out by 140 on each side.
       UiBuilder::Label(box.gameObject(), "Title", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {400, 60}), "Level Complete", 40);
     },
     {}},
    {"SmallTextOnAPhoneHeldUpright", {720, 1280}, true,
     [](platform::GameObject& canvas) {
       // Differs from the next case only in the font size, 18 here and 25 there, so the two
       // together hold the limit for readable text between those sizes.
       UiBuilder::Label(canvas, "Caption", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {200, 30}), "Wave", 18);
     },
     {}},
    {"TheSmallestFontOnAPhoneHeldUpright", {720, 1280}, false,
     [](platform::GameObject& canvas) {
       UiBuilder::Label(canvas, "Caption", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {200, 30}), "Wave", 25);
     },
     {}},
    {"ABannerOverAButton", {1280, 720}, true,
     [](platform::GameObject& canvas) {
       // Centred 40 below the top edge and 70 high, the button runs from 5 to 75, so the banner's
       // 50 pixels cover most of it. The canvas alone has no fault here; it comes from the
       // overlay.
       UiBuilder::Button(canvas, "Exit", UiBuilder::At({0.0F, 1.0F}, {130, -40}, {220, 70}), "Exit", Nothing);
     },
     {{"top banner", {{0, 0}, {1280, 50}}}}},
};

class LayoutAuditCases : public ::testing::TestWithParam<AuditCase> {
 protected:
  // Each case gets its own fixture and so its own engine, which keeps one case's canvas out of the
  // next.
  testsupport::TestEngine t;
};

TEST_P(LayoutAuditCases, NamesTheFaultOrLetsTheLayoutPass) {
  // The width of a text can be judged only with the font's measures, so without the font the text
  // cases would mean nothing.
  ASSERT_TRUE(testsupport::LayoutAudit::Font().loaded());
  const AuditCase& c = GetParam();
  GetParam().build(UiBuilder::Canvas("Canvas"));
  const std::vector<std::string> faults = testsupport::LayoutAudit(c.window).Faults(c.overlays);
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  // Only whether there is a fault is compared, not which one; the joined list is printed on a
  // mismatch to show what was found.
  EXPECT_EQ(!faults.empty(), c.faulty) << all;
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores only.
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutAuditCases, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
