/*
 * Filters, formats and prints log lines, and passes errors on as faults. LogChannel::write checks
 * isEnabled, writeLine composes the text, route adds the source position and picks the output, and
 * print hands it to the console. In the other direction, the Logger listens for faults and prints
 * them through printFault, with _reportingOwnLine marking those it reported itself. The free
 * functions and channels need a current Services scope to reach the Logger, and LogDebug keeps its
 * path and file apart from it.
 */
#include "runtime/logger.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/stack_trace.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

// Indexed by the numeric value of LogLevel, so the letters must keep the order of its enumerators.
constexpr std::string_view LEVEL_ABBR = "DIWEF";

void printToTerminal(LogOutput output, std::string_view text) {
    std::FILE* stream = output == LogOutput::Error ? stderr : stdout;
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
    // Flushed line by line, so that text is not left in the buffer if the process dies.
    std::fflush(stream);
}

std::string timeStamp() {
    // Logging must not create the application's clock in the machine's scope.
    const Time* shared = Services::current().find<Time>();
    // Until the scope holds a Time, a temporary one supplies the device's clock.
    const Time time = shared ? *shared : Time();
    return fmt::format("{}.{}", time.getTimeStr("%M:%S"), time.getMilliTime() % 1000);
}

std::string upperCase(std::string_view name) {
    std::string upper;
    // The letter is unsigned because toupper is undefined for negative values other than EOF.
    for (const unsigned char letter : name) upper += static_cast<char>(std::toupper(letter));
    return upper;
}

}  // namespace

// The listener captures this, so the Logger must stay at one address. _faults is declared last: it
// starts once _console is set and is destroyed before it.
Logger::Logger() : _console(printToTerminal), _faults([this](std::string_view text) { printFault(text); }) {}

void Logger::setLevel(std::string_view channel, LogLevel level) {
    _levels[std::string(channel)] = level;
}

LogLevel Logger::level(const LogChannel& channel) const {
    const auto changed = _levels.find(channel.name);
    return changed == _levels.end() ? channel.threshold : changed->second;
}

void Logger::print(LogOutput output, std::string_view text) const {
    if (_console) _console(output, text);
}

void Logger::writeLine(const LogChannel& channel, LogLevel level, const std::source_location& place,
                       std::string_view text) {
    const bool isFault = level >= LogLevel::Error;
    // Without a console neither the line nor its stack trace is built, but an error is still
    // reported as a fault below.
    if (_console) {
        route(level, channel.showLogPos ? &place : nullptr,
              fmt::format("[{}-{} {}]# {}{}", LEVEL_ABBR[static_cast<std::size_t>(level)], upperCase(channel.name),
                          timeStamp(), text, isFault ? "\n" + stackTrace() : ""));
    }
    if (!isFault) return;
    // reportFault comes back to this Logger through printFault; the flag keeps the line from being
    // printed a second time.
    _reportingOwnLine = true;
    reportFault(text);
    _reportingOwnLine = false;
}

void Logger::writeQuickLine(LogLevel level, const std::source_location& place, std::string_view text) const {
    if (!_console) return;
    route(level, &place, fmt::format("[{} {}]# {}", level == LogLevel::Warn ? "logw" : "log", timeStamp(), text));
}

void Logger::route(LogLevel level, const std::source_location* place, std::string line) const {
    if (place)
        line = fmt::format("[{} line:{}] {}\n{}", place->file_name(), place->line(), place->function_name(), line);
    std::replace(line.begin(), line.end(), '%', '$');
    if (level == LogLevel::Error) {
        print(LogOutput::Error, line);
        print(LogOutput::Error, stackTrace());
    } else {
        print(level == LogLevel::Warn ? LogOutput::Debug : LogOutput::Plain, line);
    }
}

void Logger::printFault(std::string_view text) const {
    if (_reportingOwnLine || !_console) return;
    print(LogOutput::Error, fmt::format("[E-SYS {}]# {}", Services::hasCurrent() ? timeStamp() : "", text));
}

Logger& logger() {
    return service<Logger>();
}

bool LogChannel::isEnabled(LogLevel level) const {
    // Only looks for a Logger, so asking about a level creates none; without one the channel's own
    // threshold decides.
    const Logger* present = Services::hasCurrent() ? Services::current().find<Logger>() : nullptr;
    return level >= (present ? present->level(*this) : threshold);
}

void LogChannel::write(LogLevel level, const std::source_location& place, fmt::string_view format,
                       fmt::format_args args) const {
    if (!isEnabled(level)) return;
    // Without a scope there is no Logger to print, so errors go straight to the fault listeners
    // and lesser lines are dropped.
    if (Services::hasCurrent()) {
        logger().writeLine(*this, level, place, fmt::vformat(format, args));
    } else if (level >= LogLevel::Error) {
        reportFault(fmt::vformat(format, args));
    }
}

void printTo(LogOutput output, fmt::string_view format, fmt::format_args args) {
    if (Services::hasCurrent()) logger().print(output, fmt::vformat(format, args));
}

void logQuickly(LogLevel level, const std::source_location& place, fmt::string_view format, fmt::format_args args) {
    if (Services::hasCurrent()) logger().writeQuickLine(level, place, fmt::vformat(format, args));
}

LogDebug::LogDebug(std::string externalStoragePath) {
    if (externalStoragePath.empty()) {
        printErr("LogDebug checkpath failed.");
        return;
    }
    const Time deviceTime;
    // The folder is joined without a separator, so it must end in one: "/sd/" on 5 March 2024
    // gives "/sd/assets/exe_log_20240305.txt". It stays outside the pattern, so a percent sign in
    // it is not read as a conversion.
    _path = externalStoragePath + deviceTime.getTimeStr("assets/exe_log_%Y%m%d.txt");
    writeFile(deviceTime.getTimeStr("======BootUp Exe(%Y.%m.%d %H:%M:%S)======"));
}

void LogDebug::writeFile(std::string_view line) {
    // The first failed append clears the path, which turns each later call into a no-op.
    if (!_path.empty() && !files().append(_path, std::string(line) + "\n")) _path.clear();
}

}  // namespace cloudstep
