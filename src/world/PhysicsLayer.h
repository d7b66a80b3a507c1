#pragma once

// Physics layers the game's code sets on objects.
struct PhysicsLayer {
  static constexpr int Hero = 9;
  // Targets ahead on the road that the hero illusion moves under.
  static constexpr int IllusionTarget = 12;
  static constexpr int Gem = 13;
  // Triggers the hero sets off: dead zones, rulers, effectors, key and food spawns.
  static constexpr int HeroTrigger = 14;
};
