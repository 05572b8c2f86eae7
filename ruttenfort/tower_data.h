#pragma once
// The values of the six kinds of towers and spheres: BaseRange, AddRange, BaseDmg, AddDmg,
// BaseCooldown, AddCooldown.
#include <array>
#include <cstdint>

namespace ruttenfort {

using TowerData = std::array<int32_t, 6>;

extern const TowerData TowerData1;
extern const TowerData TowerData2;
extern const TowerData TowerData3;
extern const TowerData TowerData4;
extern const TowerData TowerData5;
extern const TowerData TowerData6;

// The block of kind 1 to 6.
const TowerData& TowerDataOf(int32_t kind);
// The price of kind 1 to 6, from TowerPrices.
int32_t PriceOf(int32_t kind);

} // namespace ruttenfort
