#pragma once
// The engine's report of unhandled errors: an exception that escaped a frame hook or a task.
#include <exception>
#include <string>

namespace engine {

// Writes "Unhandled exception in <context>: <what>" to the error log.
void ReportUnhandled(const std::string& context, std::exception_ptr e) noexcept;
std::string DescribeException(std::exception_ptr e);

}  // namespace engine
