// The log's channels: `log4net.info("sent {}", name)`. A call below its channel's threshold formats
// nothing. An error or fatal line is also a fault, so it fails a test.
#pragma once

#include <fmt/core.h>

#include <source_location>
#include <string_view>
#include <type_traits>

namespace cloudstep {

// Ordered from least to most severe: a channel with the threshold Warn lets Warn, Error and Fatal
// through and holds back Debug and Info.
enum class LogLevel { Debug, Info, Warn, Error, Fatal };

// A format that is checked at compile time, with the place it was written at.
template <class... Args>
struct LogFormat {
    // The literal converts to this type right where the log function is called, so the default
    // argument records the caller's line and not this one. Being consteval, it also makes a format
    // that does not fit its arguments fail to compile.
    consteval LogFormat(const char* text, std::source_location place = std::source_location::current())
        : format(text), place(place) {}

    fmt::format_string<const Args&...> format;
    std::source_location place;
};

// Keeps the format out of template deduction. In `log4net.info("sent {}", name)` Args comes from
// name alone, and the literal then converts to the LogFormat for it; a plain LogFormat parameter
// could not be deduced from a literal.
template <class... Args>
using LogFormatFor = std::type_identity_t<LogFormat<Args...>>;

struct LogChannel {
    std::string_view name;
    // A channel declared with only a name drops its debug and info lines.
    LogLevel threshold = LogLevel::Warn;
    bool showLogPos = true;

    template <class... Args>
    void debug(LogFormatFor<Args...> text, const Args&... args) const {
        // The packed arguments only refer to args, so they are good until write() returns and must
        // not be kept for later.
        write(LogLevel::Debug, text.place, text.format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void info(LogFormatFor<Args...> text, const Args&... args) const {
        write(LogLevel::Info, text.place, text.format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void warn(LogFormatFor<Args...> text, const Args&... args) const {
        write(LogLevel::Warn, text.place, text.format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void error(LogFormatFor<Args...> text, const Args&... args) const {
        write(LogLevel::Error, text.place, text.format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void fatal(LogFormatFor<Args...> text, const Args&... args) const {
        write(LogLevel::Fatal, text.place, text.format, fmt::make_format_args(args...));
    }

    // A call's arguments are evaluated before the threshold is looked at, so ask this first when
    // one is costly to work out.
    bool isEnabled(LogLevel level) const;
    void write(LogLevel level, const std::source_location& place, fmt::string_view format, fmt::format_args args) const;
};

inline constexpr LogChannel log4engine{"engine"};
inline constexpr LogChannel log4sys{"sys"};
// The fields are filled by position, so Warn, though it is the default, is written out to reach
// showLogPos.
inline constexpr LogChannel log4socket{"socket", LogLevel::Warn, false};
inline constexpr LogChannel log4net{"net", LogLevel::Warn, false};
inline constexpr LogChannel log4sdk{"sdk"};
inline constexpr LogChannel log4http{"http"};
inline constexpr LogChannel log4event{"event"};
inline constexpr LogChannel log4event2{"event2"};
inline constexpr LogChannel log4ui{"ui"};
inline constexpr LogChannel log4misc{"misc"};
inline constexpr LogChannel log4music{"music", LogLevel::Warn, false};
inline constexpr LogChannel log4patch{"patch"};
inline constexpr LogChannel log4device{"device"};
inline constexpr LogChannel log4update{"update"};
// Debug is the lowest threshold, so this channel holds back no level.
inline constexpr LogChannel log4temp{"temp", LogLevel::Debug};
inline constexpr LogChannel log4t{"t", LogLevel::Debug};
inline constexpr LogChannel log4login{"login", LogLevel::Warn, false};
inline constexpr LogChannel log4map{"map"};
inline constexpr LogChannel log4battle{"battle", LogLevel::Warn, false};
inline constexpr LogChannel log4buff{"buff", LogLevel::Warn, false};
inline constexpr LogChannel log4battleui{"battleui"};
// Warnings are dropped here too; only error and fatal lines pass.
inline constexpr LogChannel log4guide{"guide", LogLevel::Error};
inline constexpr LogChannel log4skill{"skill", LogLevel::Warn, false};
inline constexpr LogChannel log4red{"red"};
inline constexpr LogChannel log4cache{"cache"};
inline constexpr LogChannel log4skipb{"skipb", LogLevel::Warn, false};

// The console's three outputs. A release build silences them; none of them is a fault.
enum class LogOutput { Plain, Debug, Error };

void printTo(LogOutput output, fmt::string_view format, fmt::format_args args);
void logQuickly(LogLevel level, const std::source_location& place, fmt::string_view format, fmt::format_args args);

// Takes fmt's own format type, which checks the text at compile time but records no place, so
// printTo() is not told where the line was written.
template <class... Args>
void printPlain(fmt::format_string<const Args&...> format, const Args&... args) {
    printTo(LogOutput::Plain, format, fmt::make_format_args(args...));
}
template <class... Args>
void printDebug(fmt::format_string<const Args&...> format, const Args&... args) {
    printTo(LogOutput::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void printErr(fmt::format_string<const Args&...> format, const Args&... args) {
    printTo(LogOutput::Error, format, fmt::make_format_args(args...));
}

// A line with no channel and no threshold.
template <class... Args>
void log(LogFormatFor<Args...> text, const Args&... args) {
    logQuickly(LogLevel::Debug, text.place, text.format, fmt::make_format_args(args...));
}
// Takes the same path as log() and differs only in the level it hands on.
template <class... Args>
void logw(LogFormatFor<Args...> text, const Args&... args) {
    logQuickly(LogLevel::Warn, text.place, text.format, fmt::make_format_args(args...));
}

}  // namespace cloudstep
