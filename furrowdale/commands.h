#pragma once

namespace furrowdale {

int Main();

} // namespace furrowdale
