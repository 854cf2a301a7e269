#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "protocol/Signer.h"
#include "sync/LocalSync.h"

namespace zorvel {

using Json = nlohmann::json;
using Form = std::vector<std::pair<std::string, std::string>>;

/// A Wednesday.
inline const Ticks START = ticksOf({2027, 3, 3});
inline const std::string KEY = "key";
inline const std::string NONCE = "-42";

MATCHER(IsError, "") {
    return arg.contains("error") && arg.size() == 1;
}

struct HttpAnswer {
    /// 0 when none came.
    int status = 0;
    std::string head;
    /// Null when the body is not JSON.
    Json json;
};

/// HangUp closes the sending half of the connection unless the answer comes at once. The service then sends none.
enum class Ending { Wait, HangUp };

/// A loopback connection whose reads give up after 30 s; -1 when none could be made.
int connectTo(int port);
/// Sends the bytes as they are and reads until the service closes the connection.
HttpAnswer sendBytes(int port, const std::string& bytes, Ending ending = Ending::Wait);
/// A GET when the form is empty; a push goes as a multipart form.
std::string requestBytes(const std::string& path, const Form& form = {});
Json fetch(int port, const std::string& path, const Form& form = {});

/// Speaks to the service as the game does. It registers when it is made.
struct Device {
    explicit Device(int port);

    /// The signed path of the segments followed by the nonce.
    std::string path(std::string_view pathWord, std::vector<std::string> segments, const Form& form = {}) const;
    Json call(std::string_view pathWord, std::vector<std::string> segments, const Form& form = {}) const;

    Json push(const std::string& saveText, const std::string& facts = "&level=1") const;
    /// Empty when there is none.
    std::string pulledSave() const;
    Json askForCode(const std::string& email) const { return call("/register_email/", {id}, {{"email", email}}); }
    Json enterCode(const std::string& code) const { return fetch(port, requestPath("/verify_device/", {id, code})); }
    Json inbox() const { return call("/get_items/", {id}); }
    Json tip(const std::string& to, const std::string& item, const std::string& type = "Play") const {
        return call("/send_item/", {type, id, to}, {{"itemStr", item}});
    }

    int port;
    std::string id;
    Signer signer{.sharedKey = KEY};
};

/// The item string of a tip for the first casino floor.
std::string aTip();

} // namespace zorvel
