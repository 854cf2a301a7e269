#include "sync/Device.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "protocol/StoredSave.h"
#include "protocol/UrlEscape.h"
#include "sync/ClubEvent.h"

namespace zorvel {

int connectTo(int port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const timeval patience{.tv_sec = 30};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return connection;
    close(connection);
    return -1;
}

HttpAnswer sendBytes(int port, const std::string& bytes, Ending ending) {
    constexpr int HANG_UP_AFTER_MS = 3;
    const int connection = connectTo(port);

    std::string text;
    if (connection >= 0) {
        send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        pollfd answer{.fd = connection, .events = POLLIN};
        if (ending == Ending::HangUp && poll(&answer, 1, HANG_UP_AFTER_MS) == 0) shutdown(connection, SHUT_WR);
        char chunk[4096];
        for (ssize_t size; (size = recv(connection, chunk, sizeof chunk, 0)) > 0;) text.append(chunk, size);
        close(connection);
    }

    const auto headEnd = text.find("\r\n\r\n");
    if (headEnd == text.npos) return {};
    const Json json = Json::parse(text.substr(headEnd), nullptr, false);
    return {std::stoi(text.substr(text.find(' '))), text.substr(0, headEnd + 2), json.is_discarded() ? Json() : json};
}

std::string requestBytes(const std::string& path, const Form& form) {
    if (form.empty()) return "GET " + path + " HTTP/1.1\r\n\r\n";

    std::string type = "application/x-www-form-urlencoded", body;
    if (path.starts_with("/sync/push/")) {
        type = "multipart/form-data; boundary=cut";
        for (const auto& [name, value] : form)
            body += "--cut\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
        body += "--cut--\r\n";
    } else {
        for (const auto& [name, value] : form) body += name + "=" + urlEscape(value) + "&";
        body += "promote=1";
    }
    return "POST " + path + " HTTP/1.1\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

Json fetch(int port, const std::string& path, const Form& form) {
    return sendBytes(port, requestBytes(path, form)).json;
}

Device::Device(int port) : port(port) {
    const Json reply = fetch(port, signer.signedPath("/register/", {"1", "2"}));
    id = reply.at("player_id");
    signer.playerSalt = reply.at("player_ss");
}

std::string Device::path(std::string_view pathWord, std::vector<std::string> segments, const Form& form) const {
    std::string extra;
    for (const auto& field : form) extra += field.second;
    segments.push_back(NONCE);
    return signer.signedPath(pathWord, segments, extra);
}

Json Device::call(std::string_view pathWord, std::vector<std::string> segments, const Form& form) const {
    return fetch(port, path(pathWord, std::move(segments), form), form);
}

Json Device::push(const std::string& saveText, const std::string& facts) const {
    return call("/sync/push/", {id}, {{"data", toStoredForm(saveText)}, {"meta", facts}});
}

std::string Device::pulledSave() const {
    return fromStoredForm(call("/sync/pull/", {id}).value("data", "")).value_or("");
}

std::string aTip() {
    return "chip:1:" + std::to_string(service::casinoFloors().front());
}

} // namespace zorvel
