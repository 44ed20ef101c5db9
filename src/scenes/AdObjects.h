#pragma once
// The start-up scene's persistent ad objects: the ad manager, with its ad
// unit identifiers from the [ads] settings, and the app-open ad caller.

namespace platform {
class Settings;
}

namespace game {
struct AdmobId;
}

namespace scenes {

// Builds both objects in the scene being built; they persist once awake.
void BuildAdObjects();

// One identifier set from the settings: "test" or "live" keys.
game::AdmobId AdUnitsFromSettings(const platform::Settings& settings, const char* prefix);

}  // namespace scenes
