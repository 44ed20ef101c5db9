/*
 * Passes the object's name and the length of the relative velocity to the connector when a
 * collision begins, if tracking is on.
 */
#include "shell/BounceCounter.h"

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "shell/SheetDataConnector.h"

namespace game {

void BounceCounter::OnCollisionEnter(const platform::Collision& collision) {
  if (!trackBounces || !conn) return;
  conn->SaveDataOnTheCloud(gameObject().name(), glm::length(collision.relativeVelocity));
}

}  // namespace game
