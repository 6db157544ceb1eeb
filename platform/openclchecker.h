#pragma once

namespace Platform
{
// Runs the OpenCL checker beside the executable and returns its exit code: 0 when a usable
// OpenCL GPU device exists; -1 when the checker cannot be run or does not end normally.
int RunOpenCLChecker();
} // namespace Platform
