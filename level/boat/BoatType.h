#pragma once

namespace ostrivo {

// The size of a boat as the match bar pairs it; a bomb boat is a kind of its own.
enum class BoatType { None = 0, Small = 1, Medium = 2, Big = 3, BoomBoat = 4 };

// The look of a boat: a hull, or the flat animated dinosaur figures.
enum class DinoType { None = 0, Dino2D = 1 };

}  // namespace ostrivo
