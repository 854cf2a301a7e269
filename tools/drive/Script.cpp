/*
 * Turns a line of text into a call on the driver, and the outcome into JSON. The line is split
 * into a command and an argument, and the helpers check the argument before the driver is touched.
 * They report bad input by throwing, and `followCommand` turns that into an error answer, so a bad
 * line does not end the session.
 */
#include "drive/Script.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "foundation/PXUtils.h"
#include "foundation/Text.h"

namespace zorvel {
namespace {

using Json = nlohmann::ordered_json;

template <std::size_t COUNT>
std::array<double, COUNT> numbers(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::array<double, COUNT> values{};
    for (double& value : values) words >> value;
    // Too few numbers leave the stream failed, and the attempt to read one more word catches too
    // many: "1 2 3" is refused where two are expected.
    if (std::string extra; !words || words >> extra) {
        throw std::invalid_argument(COUNT == 1 ? "expected a number" : "expected two numbers");
    }
    return values;
}

Vec2 point(std::string_view text) {
    constexpr double FARTHEST = 1e6;
    const auto [x, y] = numbers<2>(text);
    // Checked as doubles, before the values are narrowed to float.
    if (std::abs(x) > FARTHEST || std::abs(y) > FARTHEST) throw std::invalid_argument("the point is too far away");
    return {float(x), float(y)};
}

int frameCount(std::string_view text) {
    const auto count = parseInt(text);
    if (!count || *count < 0) throw std::invalid_argument("expected a number of frames");
    return *count;
}

double secondsToSkip(std::string_view text) {
    const auto [seconds] = numbers<1>(text);
    // Worked out in floating point, so that a huge number of seconds reaches the check below
    // instead of overflowing a tick count.
    const double then = double(utcNow()) + seconds * TICKS_PER_SECOND;
    // Keeps a day's distance from both ends of the range of ticks.
    if (then < TICKS_PER_DAY || then > double(MAX_TICKS - TICKS_PER_DAY)) {
        throw std::invalid_argument("that leaves the calendar");
    }
    // Still the length of the skip, not the time it leads to; `Driver::skip` does its own
    // conversion to ticks.
    return seconds;
}

Json toJson(const std::vector<Sight::Item>& items, const char* nameKey) {
    Json list = Json::array();
    for (const auto& [name, bounds] : items) {
        // The centre and not the corner, so that x and y can be given to `tap` as they are.
        const Vec2 centre = bounds.centre();
        list.push_back({{nameKey, name}, {"x", centre.x}, {"y", centre.y}, {"w", bounds.width}, {"h", bounds.height}});
    }
    return list;
}

Json toJson(const Sight& sight) {
    // Without a page or dialog the key stays and its value is null.
    return {{"page", sight.page ? Json(*sight.page) : Json()},
            {"dialog", sight.dialog ? Json(*sight.dialog) : Json()},
            {"labels", toJson(sight.labels, "text")},
            {"sprites", toJson(sight.sprites, "element")}};
}

Json toJson(const HostLog& log) {
    Json notifications = Json::array();
    for (const auto& [due, title, body] : log.notifications) {
        notifications.push_back({{"time", PXUtils::ToUnixTimespan(due)}, {"title", title}, {"body", body}});
    }
    return {{"sounds", log.sounds}, {"urls", log.urls}, {"notifications", notifications}, {"missing", log.missing}};
}

// Commands that report something return at once; the rest act and fall through to the empty
// object. `type` gets its argument with all its blanks, while `link` and `shot` trim theirs.
// Commands that take no argument ignore one.
Json follow(Driver& driver, std::string_view command, std::string_view argument) {
    if (command == "see") return toJson(driver.see());
    if (command == "save") return {{"save", driver.save()}};
    if (command == "log") return toJson(driver.log());

    // clang-format off
    if (command == "frames") driver.frames(frameCount(argument));
    else if (command == "skip") driver.skip(secondsToSkip(argument));
    else if (command == "down") driver.down(point(argument));
    else if (command == "move") driver.move(point(argument));
    else if (command == "up") driver.up(point(argument));
    else if (command == "tap") driver.tap(point(argument));
    else if (command == "type") driver.type(argument);
    else if (command == "back") driver.back();
    else if (command == "link") driver.link(trimmed(argument));
    else if (command == "pause") driver.pause();
    else if (command == "resume") driver.resume();
    else if (command == "shot") driver.shot(trimmed(argument));
    else if (command == "quit") driver.quit();
    else throw std::invalid_argument("unknown command");
    // clang-format on
    return Json::object();
}

} // namespace

std::string followCommand(Driver& driver, std::string_view line) {
    // Input with Windows line ends keeps the carriage return, and "see" would then be an unknown
    // command.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t blank = line.find(' ');
    Json answer;
    try {
        // Splits at the first blank only: "tap 10 20" gives "tap" and "10 20". Without a blank the
        // `npos` makes the first `substr` take the whole line.
        answer = follow(driver, line.substr(0, blank), blank == line.npos ? "" : line.substr(blank + 1));
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Text that is not valid UTF-8 gets replacement
    // signs, because throwing here would escape the handler above.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace zorvel
