/*
 * Holds one value block per kind for the six kinds. A kind's block or price is found by
 * subtracting one from the kind, so the kind must be 1 to 6.
 */
#include "tower_data.h"

#include <cstddef>

#include "globals.h"

namespace ruttenfort {

const TowerData TowerData1 = {100, 20, 3, 2, 1000, -100};
const TowerData TowerData2 = {100, 20, 2, 2, 1000, -100};
const TowerData TowerData3 = {120, 40, 1, 1, 100, -50};
const TowerData TowerData4 = {100, 20, 1, 0, 0, 0};
const TowerData TowerData5 = {140, 60, 0, 0, 0, 0};
const TowerData TowerData6 = {100, 20, 0, 0, 0, 0};

const TowerData& TowerDataOf(int32_t kind) {
    static const TowerData* const blocks[] = {&TowerData1, &TowerData2, &TowerData3,
                                              &TowerData4, &TowerData5, &TowerData6};
    return *blocks[kind - 1];
}

int32_t PriceOf(int32_t kind) {
    return TowerPrices[static_cast<std::size_t>(kind - 1)];
}

} // namespace ruttenfort
