/*
 * Builds UI objects in layers: each helper goes through `Element`, which creates the object and
 * writes the `Place` into its RectTransform, then adds the component it is named for and returns
 * it for further setup. `Icon` builds on the coloured `Panel`, and `Button` puts a `Label` inside
 * itself. Colours come from the caller or, for a role, from UiTheme.
 */
#include "scenes/UiBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/GameSounds.h"

namespace scenes {
// A null parent makes a root object, which is how `Canvas` uses it; the other helpers take their
// parent by reference and so always pass one.
platform::GameObject& UiBuilder::Element(platform::GameObject* parent, std::string name, const Place& place) {
  platform::GameObject& object = *platform::GameObject::Create(std::move(name), parent);
  auto& rect = object.AddComponent<platform::RectTransform>();
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  return object;
}

platform::GameObject& UiBuilder::Canvas(std::string name, int sortingOrder) {
  platform::GameObject& object = Element(nullptr, std::move(name), Fill());
  object.AddComponent<platform::Canvas>().sortingOrder = sortingOrder;
  return object;
}

platform::Image& UiBuilder::Panel(platform::GameObject& parent, std::string name, const Place& place,
                                  const glm::vec4& color) {
  auto& image = Element(&parent, std::move(name), place).AddComponent<platform::Image>();
  image.color = color;
  return image;
}

platform::Image& UiBuilder::Panel(platform::GameObject& parent, std::string name, const Place& place,
                                  UiTheme::Role role) {
  // The zero colour is a placeholder that selects the colour overload; `Apply` overwrites it with
  // the role's fill and adds the outline.
  auto& image = Panel(parent, std::move(name), place, glm::vec4(0.0F));
  UiTheme::Apply(role, image);
  return image;
}

platform::Image& UiBuilder::Icon(platform::GameObject& parent, std::string name, const Place& place, const char* art,
                                 const glm::vec4& color) {
  auto& image = Panel(parent, std::move(name), place, color);
  image.sprite = std::make_shared<platform::Sprite>(art);
  image.raycastTarget = false;
  return image;
}

platform::Text& UiBuilder::Label(platform::GameObject& parent, std::string name, const Place& place,
                                 std::string_view text, int fontSize) {
  auto& label = Element(&parent, std::move(name), place).AddComponent<platform::Text>();
  label.text = std::string(text);
  label.fontSize = fontSize;
  return label;
}

// The image and button share one object, with the text as its child. The theme is applied twice:
// once by role for the fill and border, once to the button for its pointer tints.
platform::Button& UiBuilder::Button(platform::GameObject& parent, std::string name, const Place& place,
                                    std::string_view label, std::function<void()> onClick) {
  platform::GameObject& object = Element(&parent, std::move(name), place);
  UiTheme::Apply(UiTheme::Role::Button, object.AddComponent<platform::Image>());
  auto& button = object.AddComponent<platform::Button>();
  UiTheme::Apply(button);
  button.AddListener(std::move(onClick));
  button.clickSound = GameSounds::Clip(GameSounds::kClick);
  // Kept off the rounded border: a label too wide for what is left wraps instead of running into it.
  constexpr float kLabelInset = 10.0F;
  // The anchors stretch over the whole button, so the size is a difference from the parent's: -20
  // in width turns a 200 pixel button into 180 pixels of text room, while the height stays the
  // button's own.
  Label(object, "Text", {{0.0F, 0.0F}, {1.0F, 1.0F}, {0.0F, 0.0F}, {-2.0F * kLabelInset, 0.0F}}, label, 28);
  return button;
}

}  // namespace scenes
