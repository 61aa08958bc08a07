// The typed sensors of the gameplay, each listing one kind of component.
#include "game/gameplay/boosters/BoostersObjectsSensor.h"
#include "game/gameplay/entities/enemies/EnemiesSensor.h"
#include "game/gameplay/pedestals/EquipmentItemPedestalsSensor.h"

#include <type_traits>

// These checks run at compile time, so a sensor built on another component type stops the build
// instead of failing a test. is_base_of_v also accepts a private base, so they say nothing about
// access.
static_assert(std::is_base_of_v<Tools::SensorByType<Core::Entities::Enemies::Enemy>,
                                Core::Entities::Enemies::EnemiesSensor>);
static_assert(std::is_base_of_v<Tools::SensorByType<Core::Environment::EquipmentItemPedestal>,
                                Core::Environment::EquipmentItemPedestalsSensor>);
static_assert(std::is_base_of_v<Tools::SensorByType<Core::Boosters::BoosterObject>,
                                Core::Boosters::BoostersObjectsSensor>);
