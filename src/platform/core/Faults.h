#pragma once

#include <string>

// An exception that leaves a callback is a fault: it is reported on standard error, whatever the logger's switch, and
// the frame goes on. Tests and playtests fail on any.
namespace Faults {

// Call from a catch block.
void ReportCurrentException();
// In this launch.
int Count();
const std::string& Last();

}  // namespace Faults

template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Faults::ReportCurrentException();
    }
}
