// The WebSocket frame reader of the live channel's transport: a peer on 127.0.0.1 accepts the
// transport's upgrade and then writes the input as its byte stream, cut into the chunks the input
// asks for; every text message the transport hands over is read as socket.io packets. The
// transport must report the end of the channel once, whatever the stream held.
//
// Input: one byte n (n % 8 cuts), n bytes of chunk lengths, then the stream.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/sha.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/LiveTransport.h"
#include "platform/net/SocketIoPacket.h"

namespace net = platform::net;

namespace {

// Generous: the machine the fuzzers run on may be busy with builds.
constexpr int kWaitMs = 15000;

std::string base64(const unsigned char* data, std::size_t size) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < size; i += 3) {
        const std::uint32_t n = data[i] << 16 | (i + 1 < size ? data[i + 1] << 8 : 0) | (i + 2 < size ? data[i + 2] : 0);
        out += digits[n >> 18 & 63];
        out += digits[n >> 12 & 63];
        out += i + 1 < size ? digits[n >> 6 & 63] : '=';
        out += i + 2 < size ? digits[n & 63] : '=';
    }
    return out;
}

// The peer: a listening socket for the whole run.
struct Peer {
    int listener = -1;
    int port = 0;
    std::unique_ptr<net::LiveTransport> transport = net::makeWebSocketTransport();

    Peer() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listener, 4) != 0) {
            std::perror("websocket_frames: listen");
            __builtin_trap();
        }
        socklen_t len = sizeof addr;
        getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }

    // The transport's connection; -1 when none came, because the transport reported the end of
    // the channel first (a connection that could not be made) or within the time allowed.
    int accept(const std::shared_future<void>& ended) const {
        for (int waited = 0; waited < kWaitMs; waited += 50) {
            pollfd p{listener, POLLIN, 0};
            if (poll(&p, 1, 50) > 0) return ::accept(listener, nullptr, nullptr);
            if (ended.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return -1;
        }
        return -1;
    }
};

// Reads the upgrade request and answers it; false when the request did not come.
bool upgrade(int fd) {
    std::string request;
    char buf[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, kWaitMs) <= 0) return false;
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return false;
        request.append(buf, static_cast<std::size_t>(n));
    }
    const std::string header = "Sec-WebSocket-Key: ";
    const auto at = request.find(header);
    if (at == std::string::npos) return false;
    const auto end = request.find("\r\n", at);
    const std::string key = request.substr(at + header.size(), end - at - header.size()) +
                            "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest);
    const std::string answer = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                               "Sec-WebSocket-Accept: " + base64(digest, sizeof digest) + "\r\n\r\n";
    return write(fd, answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
}

void writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Peer* peer = new Peer();
    if (size < 1) return 0;
    const std::size_t cuts = data[0] % 8;
    if (size < 1 + cuts) return 0;
    std::vector<std::size_t> chunks(data + 1, data + 1 + cuts);
    const std::uint8_t* stream = data + 1 + cuts;
    std::size_t left = size - 1 - cuts;

    auto endedPromise = std::make_shared<std::promise<void>>();
    const std::shared_future<void> ended = endedPromise->get_future().share();
    auto endedOnce = std::make_shared<int>(0);
    net::LiveTransport::ChannelHandlers handlers;
    handlers.message = [](std::string text) { (void)net::socketio::decodePayload(text); };
    handlers.closed = [endedPromise, endedOnce](net::TransportFailure, std::string) {
        if (++*endedOnce > 1) __builtin_trap();
        endedPromise->set_value();
    };
    net::LiveAddress address;
    address.host = "127.0.0.1";
    address.port = std::to_string(peer->port);
    peer->transport->open(address, "/socket.io/1/websocket/fuzz", std::move(handlers));

    const int fd = peer->accept(ended);
    if (fd < 0) {
        // A connection the machine could not make (e.g. no local port free) is reported as the
        // end of the channel; neither a connection nor that report is a hang.
        if (ended.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            peer->transport->close();
            return 0;
        }
        std::fprintf(stderr, "websocket_frames: the transport neither connected nor reported a failure\n");
        __builtin_trap();
    }
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (upgrade(fd)) {
        for (std::size_t chunk : chunks) {
            const std::size_t n = std::min(chunk, left);
            writeAll(fd, stream, n);
            stream += n;
            left -= n;
            // A pause, so that the transport reads the chunk on its own.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        writeAll(fd, stream, left);
    }
    shutdown(fd, SHUT_WR);
    if (ended.wait_for(std::chrono::milliseconds(kWaitMs)) != std::future_status::ready) {
        std::fprintf(stderr, "websocket_frames: the channel's end was not reported\n");
        __builtin_trap();
    }
    // Closed with a reset: thousands of connections a minute would otherwise hold as many local
    // ports in TIME_WAIT.
    const linger reset{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(fd);
    peer->transport->close();
    return 0;
}
