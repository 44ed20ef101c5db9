#pragma once
// The start-up scene's persistent shell objects: the rate-us prompt and the
// update prompt, each on its own canvas above the scenes' own, built hidden.

namespace scenes {

// Builds them in the scene being built; they persist once started.
void BuildShellObjects();

}  // namespace scenes
