#pragma once
// A PNG file of one grey colour, for tests that hand pictures to the decoder.

#include <string>

namespace testsupport {

std::string SolidPng(int width, int height);

}  // namespace testsupport
