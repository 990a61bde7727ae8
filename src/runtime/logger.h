// Logger: where log lines go, and the thresholds that differ from the channels' own. While it
// exists it also prints every fault. LogDebug keeps the dated boot log.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/fault.h"
#include "runtime/log.h"

namespace cloudstep {

class Logger {
public:
    using Console = std::function<void(LogOutput, std::string_view)>;

    // Prints to standard output and standard error.
    Logger();

    // An empty console prints nothing, as in a release build.
    void setConsole(Console console) { _console = std::move(console); }
    void setLevel(std::string_view channel, LogLevel level);
    LogLevel level(const LogChannel& channel) const;

    void print(LogOutput output, std::string_view text) const;
    void writeLine(const LogChannel& channel, LogLevel level, const std::source_location& place, std::string_view text);
    void writeQuickLine(LogLevel level, const std::source_location& place, std::string_view text) const;

private:
    void route(LogLevel level, const std::source_location* place, std::string line) const;
    void printFault(std::string_view text) const;

    Console _console;
    std::map<std::string, LogLevel, std::less<>> _levels;
    bool _reportingOwnLine = false;
    FaultListener _faults;
};

Logger& logger();

class LogDebug {
public:
    // Writes the boot line under the external storage folder, which is empty on a device without one.
    explicit LogDebug(std::string externalStoragePath);

    void writeFile(std::string_view line);

private:
    // Empty once writing has proved impossible.
    std::string _path;
};

}  // namespace cloudstep
