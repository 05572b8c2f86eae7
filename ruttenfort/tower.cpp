#include "tower.h"

namespace ruttenfort {

// Not built yet.
int TTower::Init(int32_t, int32_t, int32_t) { return 0; }
int TTower::Update() { return 0; }
int TTower::Render() { return 0; }
int TTower::Upgrade() { return 0; }

} // namespace ruttenfort
