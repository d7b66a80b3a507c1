/*
 * Packs a type and a payload into one Param and broadcasts it from the sender's game object.
 */
#include "framework/Messages.h"

#include "engine/core/GameObject.h"

namespace Brevon {

void Messages::BroadcastMessage(const engine::Component& sender, std::any type,
                                std::any parameter) {
  const Param param{std::move(type), std::move(parameter)};
  sender.gameObject()->BroadcastMessage(kMessageName, param);
}

}  // namespace Brevon
