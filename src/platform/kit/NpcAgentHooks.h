#pragma once
// Extension point of a character's AI: the game installs hooks on the
// NpcAgent to react to what its body runs into; several may be installed,
// each told in the order added. The agent owns them.

namespace platform {

class Collider;
class NpcAgent;
struct Collision;

class NpcAgentHooks {
 public:
  virtual ~NpcAgentHooks() = default;
  // The character entered a trigger, or touched a solid collider.
  virtual void OnTriggerEnter(NpcAgent& /*agent*/, Collider& /*other*/) {}
  virtual void OnCollisionEnter(NpcAgent& /*agent*/, const Collision& /*collision*/) {}
};

}  // namespace platform
