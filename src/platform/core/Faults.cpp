/*
 * Counts the faults of a launch and keeps the text of the latest.
 */
#include "platform/core/Faults.h"

#include <cstdio>
#include <exception>

#include "platform/core/PerLaunch.h"

namespace {
PerLaunch<int> count;
PerLaunch<std::string> last;
}  // namespace

void Faults::ReportCurrentException() {
    try {
        // Rethrown to learn its type; with no exception being handled, this would end the program.
        throw;
    } catch (const std::exception& error) {
        last = error.what();
    } catch (...) {
        last = "unknown exception";
    }
    ++*count;
    std::fprintf(stderr, "fault in a callback: %s\n", last->c_str());
}

int Faults::Count() { return count; }

const std::string& Faults::Last() { return last; }
