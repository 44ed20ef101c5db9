#pragma once
// The loading panel a scene switches on before an asynchronous load: a bar
// that fills and a percentage counter, driven by game::Loading. Built inactive.

namespace platform {
class GameObject;
}

namespace game {
class Loading;
}

namespace scenes {

game::Loading& BuildLoadingPanel(platform::GameObject& canvas);

}  // namespace scenes
