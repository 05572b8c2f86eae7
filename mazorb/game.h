#pragma once

namespace mazorb {

[[noreturn]] void Main();

} // namespace mazorb
