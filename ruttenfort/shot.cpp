#include "shot.h"

namespace ruttenfort {

// Not built yet.
int TShot::Init(float, float, float, int32_t, int32_t) { return 0; }
int TShot::Update() { return 0; }
int TShot::Render() { return 0; }

} // namespace ruttenfort
