/*
 * Checks two steps that work on strings and need no window or context: putting the right version
 * line on a shader source, and reading the setting that chooses the kind of context.
 */
#include "platform/render/gl/GlShader.h"

#include <gtest/gtest.h>

#include "platform/render/gl/GlWindow.h"

namespace platform {
namespace {

TEST(GlShader, ASourceGetsTheVersionLineOfItsContext) {
  const char* body = "in vec2 uv;\nvoid main() {}\n";
  EXPECT_EQ(GlShader::Prepared(body, false), std::string("#version 330 core\n") + body);
  const std::string es = GlShader::Prepared(body, true);
  // Searching backwards from position 0 can match only at the very start. GLSL lets nothing but
  // blanks and comments stand before the version line.
  EXPECT_EQ(es.rfind("#version 300 es\n", 0), 0U);
  EXPECT_NE(es.find("precision highp float;"), std::string::npos);
  EXPECT_TRUE(es.ends_with(body));
}

TEST(GlShader, ASourcesOwnVersionLineGivesWay) {
  // The leading line break means the old version line is not at the start of the text, and it must
  // be found all the same.
  EXPECT_EQ(GlShader::Prepared("\n#version 330 core\nvoid main() {}\n", true).find("330"), std::string::npos);
  // Here the old line has no line break after it and nothing follows, so the new line is all that
  // remains.
  EXPECT_EQ(GlShader::Prepared("#version 330 core", false), "#version 330 core\n");
}

TEST(GlWindow, TheContextSettingNamesItsThreeChoices) {
  EXPECT_EQ(GlWindow::ApiNamed("auto"), GlWindow::Api::kAuto);
  EXPECT_EQ(GlWindow::ApiNamed("gl"), GlWindow::Api::kDesktop);
  EXPECT_EQ(GlWindow::ApiNamed("es"), GlWindow::Api::kEs);
  EXPECT_FALSE(GlWindow::ApiNamed("gles3").has_value());
  EXPECT_FALSE(GlWindow::ApiNamed("").has_value());
}

}  // namespace
}  // namespace platform
