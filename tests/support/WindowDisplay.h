#pragma once
// Whether a window test can open its window here. Where a display is named
// (DISPLAY set, as under the tests' own Xvfb) the probe is tried for a few
// seconds: a server under load may refuse a connection for a moment, and the
// test would then skip and pass without having looked at anything.

namespace testsupport {

bool WindowDisplayAvailable();

}  // namespace testsupport
