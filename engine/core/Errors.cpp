/*
 * Turns a captured exception into text and logs it.
 */
#include "engine/core/Errors.h"

#include "engine/core/LogSink.h"

namespace engine {

std::string DescribeException(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

void ReportUnhandled(const std::string& context, std::exception_ptr e) noexcept {
    // Building or writing the message may throw too; letting that escape a noexcept function would
    // terminate the program.
    try {
        LogSink::Default().Write(LogLevel::Error, "Unhandled exception in " + context + ": " + DescribeException(e));
    } catch (...) {
    }
}

}  // namespace engine
