// The live channel's transport on Boost.Beast: the only source file of the project that includes
// Beast (it takes long to compile). Everything here runs on the transport's own I/O thread; the
// public calls only post work to it.

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/net/LiveTransport.h"

namespace platform::net {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using error_code = beast::error_code;

constexpr auto kDialTimeout = std::chrono::seconds(30);
constexpr auto kCloseTimeout = std::chrono::seconds(3);
// How long a transport that goes away waits for its last frames (a goodbye) to go out.
constexpr auto kDrainTimeout = std::chrono::milliseconds(250);

std::string describe(const char* step, const error_code& ec) {
    return std::string(step) + ": " + ec.message();
}

// Peer streams: plain TCP, or TLS over TCP.
template <bool Secure>
struct Layers;
template <>
struct Layers<false> {
    using Http = beast::tcp_stream;
    using Ws = websocket::stream<beast::tcp_stream>;
};
template <>
struct Layers<true> {
    using Http = beast::ssl_stream<beast::tcp_stream>;
    using Ws = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;
};

// A TLS context that checks the server's certificate against the system's roots (and an extra
// file of trusted certificates when given) and against the host name.
std::unique_ptr<ssl::context> makeTlsContext(const LiveAddress& address, std::string& error) {
    auto context = std::make_unique<ssl::context>(ssl::context::tls_client);
    error_code ec;
    context->set_default_verify_paths(ec);
    if (!address.caFile.empty()) context->load_verify_file(address.caFile, ec);
    if (ec) {
        error = describe("trusted certificates", ec);
        return nullptr;
    }
    context->set_verify_mode(ssl::verify_peer);
    return context;
}

// One request or channel; the transport holds the one under way.
class Operation {
  public:
    virtual ~Operation() = default;
    virtual void send(std::string /*text*/) {}
    // Ends the operation; no callback of the caller runs afterwards.
    virtual void stop() = 0;
};

// Resolves the address, connects, and does the TLS handshake for a secure stream. `Stream` is the
// stream that carries HTTP: plain TCP or TLS over TCP. Calls `next(failure, error)` once.
template <bool Secure, class Owner, class Stream, class Next>
void dial(std::shared_ptr<Owner> owner, tcp::resolver& resolver, Stream& stream, const LiveAddress& address,
          Next next) {
    resolver.async_resolve(
        address.host, address.port,
        [owner, &resolver, &stream, address, next](const error_code& ec,
                                                   tcp::resolver::results_type results) mutable {
            if (ec) return next(TransportFailure::Io, describe("resolve", ec));
            auto& lowest = beast::get_lowest_layer(stream);
            lowest.expires_after(kDialTimeout);
            lowest.async_connect(
                results, [owner, &stream, address, next](const error_code& ec, const tcp::endpoint&) mutable {
                    if (ec) return next(TransportFailure::Io, describe("connect", ec));
                    if constexpr (!Secure) {
                        next(TransportFailure::None, std::string());
                    } else {
                        if (!SSL_set_tlsext_host_name(stream.native_handle(), address.host.c_str())) {
                            return next(TransportFailure::Security, std::string("TLS: server name refused"));
                        }
                        stream.set_verify_callback(ssl::host_name_verification(address.host));
                        stream.async_handshake(
                            ssl::stream_base::client, [owner, next](const error_code& ec) mutable {
                                if (ec)
                                    return next(TransportFailure::Security, describe("TLS handshake", ec));
                                next(TransportFailure::None, std::string());
                            });
                    }
                });
        });
}

// What every operation holds: the TLS context (for a secure stream), the resolver, the stream and
// the address.
template <bool Secure, class Stream>
class Peer {
  protected:
    Peer(asio::io_context& io, std::unique_ptr<ssl::context> tls, LiveAddress address)
        : tls_(std::move(tls)),
          resolver_(io),
          stream_(makeStream(io, tls_.get())),
          address_(std::move(address)) {}

    static Stream makeStream(asio::io_context& io, ssl::context* tls) {
        if constexpr (Secure) {
            return Stream(io, *tls);
        } else {
            (void)tls;
            return Stream(io);
        }
    }

    std::unique_ptr<ssl::context> tls_;  // before the stream, which refers to it
    tcp::resolver resolver_;
    Stream stream_;
    LiveAddress address_;
};

// The socket.io handshake: one GET, its status and body.
template <bool Secure>
class HttpGet final : public Operation,
                      public Peer<Secure, typename Layers<Secure>::Http>,
                      public std::enable_shared_from_this<HttpGet<Secure>> {
  public:
    using Callback = LiveTransport::HttpDone;

    HttpGet(asio::io_context& io, std::unique_ptr<ssl::context> tls, LiveAddress address, std::string target,
            LiveTransport::HttpDone done)
        : Peer<Secure, typename Layers<Secure>::Http>(io, std::move(tls), std::move(address)),
          done_(std::move(done)) {
        request_.method(http::verb::get);
        request_.target(target);
        request_.version(11);
        request_.set(http::field::host, this->address_.host + ":" + this->address_.port);
        request_.set(http::field::connection, "close");
    }

    void start() {
        auto self = this->shared_from_this();
        dial<Secure>(
            self, this->resolver_, this->stream_, this->address_,
            [self](TransportFailure failure, std::string error) {
                if (failure != TransportFailure::None) return self->finish(failure, error);
                http::async_write(self->stream_, self->request_, [self](const error_code& ec, std::size_t) {
                    if (ec) return self->finish(TransportFailure::Io, describe("handshake request", ec));
                    http::async_read(self->stream_, self->buffer_, self->response_,
                                     [self](const error_code& ec, std::size_t) {
                                         if (ec)
                                             return self->finish(TransportFailure::Io,
                                                                 describe("handshake answer", ec));
                                         self->finish(TransportFailure::None, std::string());
                                     });
                });
            });
    }

    void stop() override {
        done_ = nullptr;
        this->resolver_.cancel();
        error_code ignored;
        beast::get_lowest_layer(this->stream_).socket().close(ignored);
    }

    // A TLS context could not be made: the request fails at once.
    static void refuse(Callback& done, const std::string& error) {
        LiveTransport::HttpAnswer answer;
        answer.failure = TransportFailure::Security;
        answer.error = error;
        done(std::move(answer));
    }

  private:
    void finish(TransportFailure failure, const std::string& error) {
        auto done = std::move(done_);
        done_ = nullptr;
        stop();
        if (!done) return;
        LiveTransport::HttpAnswer answer;
        answer.failure = failure;
        answer.error = error;
        if (failure == TransportFailure::None) {
            answer.status = static_cast<int>(response_.result_int());
            answer.body = std::move(response_.body());
        }
        done(std::move(answer));
    }

    LiveTransport::HttpDone done_;
    http::request<http::empty_body> request_;
    beast::flat_buffer buffer_;
    http::response<http::string_body> response_;
};

// The WebSocket channel: a read loop, a queue of text messages to write, and a close that lets
// the queue drain first.
template <bool Secure>
class Channel final : public Operation,
                      public Peer<Secure, typename Layers<Secure>::Ws>,
                      public std::enable_shared_from_this<Channel<Secure>> {
  public:
    using Callback = LiveTransport::ChannelHandlers;

    Channel(asio::io_context& io, std::unique_ptr<ssl::context> tls, LiveAddress address, std::string target,
            LiveTransport::ChannelHandlers handlers)
        : Peer<Secure, typename Layers<Secure>::Ws>(io, std::move(tls), std::move(address)),
          target_(std::move(target)),
          handlers_(std::move(handlers)) {}

    static void refuse(Callback& handlers, const std::string& error) {
        if (handlers.closed) handlers.closed(TransportFailure::Security, error);
    }

    void start() {
        auto self = this->shared_from_this();
        dial<Secure>(self, this->resolver_, this->stream_.next_layer(), this->address_,
                     [self](TransportFailure failure, std::string error) {
                         if (failure != TransportFailure::None) return self->fail(failure, error);
                         if (self->stopped_) return;
                         beast::get_lowest_layer(self->stream_).expires_never();
                         self->stream_.set_option(
                             websocket::stream_base::timeout::suggested(beast::role_type::client));
                         self->stream_.async_handshake(
                             self->address_.host + ":" + self->address_.port, self->target_,
                             [self](const error_code& ec) { self->onHandshake(ec); });
                     });
    }

    void send(std::string text) override {
        if (!open_ || stopped_) return;
        queue_.push_back(std::move(text));
        if (!writing_) writeNext();
    }

    void stop() override {
        if (stopped_) return;
        stopped_ = true;
        handlers_ = {};
        if (!open_) return closeSocket();
        if (!writing_) closeChannel();
    }

  private:
    void onHandshake(const error_code& ec) {
        if (stopped_) return;
        if (ec) return fail(TransportFailure::Io, describe("websocket handshake", ec));
        open_ = true;
        this->stream_.text(true);
        if (handlers_.opened) handlers_.opened();
        read();
    }

    void read() {
        auto self = this->shared_from_this();
        this->stream_.async_read(buffer_, [self](const error_code& ec, std::size_t) {
            if (self->stopped_) return;
            if (ec) {
                // The socket.io 0.9 server ends a session by ending the stream, without a close frame.
                const bool ended = ec == websocket::error::closed || ec == asio::error::eof ||
                                   ec == ssl::error::stream_truncated;
                return self->fail(ended ? TransportFailure::None : TransportFailure::Io,
                                  describe("read", ec));
            }
            std::string text = beast::buffers_to_string(self->buffer_.data());
            self->buffer_.consume(self->buffer_.size());
            if (self->handlers_.message) self->handlers_.message(std::move(text));
            self->read();
        });
    }

    void writeNext() {
        writing_ = true;
        auto self = this->shared_from_this();
        this->stream_.async_write(asio::buffer(queue_.front()), [self](const error_code& ec, std::size_t) {
            self->queue_.pop_front();
            self->writing_ = false;
            if (ec) {
                if (!self->stopped_) self->fail(TransportFailure::Io, describe("write", ec));
                return self->closeSocket();
            }
            if (!self->queue_.empty()) return self->writeNext();
            if (self->stopped_) self->closeChannel();
        });
    }

    // A WebSocket close frame, then the socket is closed whatever the peer does (the 0.9 server
    // answers a close frame by ending the stream).
    void closeChannel() {
        if (closing_) return;
        closing_ = true;
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = kCloseTimeout;
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        this->stream_.set_option(timeouts);
        auto self = this->shared_from_this();
        this->stream_.async_close(websocket::close_code::normal,
                                  [self](const error_code&) { self->closeSocket(); });
    }

    void closeSocket() {
        this->resolver_.cancel();
        error_code ignored;
        auto& socket = beast::get_lowest_layer(this->stream_).socket();
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }

    void fail(TransportFailure failure, const std::string& error) {
        auto closed = std::move(handlers_.closed);
        stopped_ = true;
        handlers_ = {};
        closeSocket();
        if (closed) closed(failure, error);
    }

    std::string target_;
    LiveTransport::ChannelHandlers handlers_;
    beast::flat_buffer buffer_;
    std::deque<std::string> queue_;
    bool open_ = false;
    bool writing_ = false;
    bool stopped_ = false;
    bool closing_ = false;
};

class WebSocketTransport final : public LiveTransport {
  public:
    WebSocketTransport()
        : work_(asio::make_work_guard(io_)), ran_(ranOut_.get_future()), thread_([this] {
              io_.run();
              ranOut_.set_value();
          }) {}

    // Ends what is under way, letting the frames already sent go out (and the channel close
    // properly) for a short while; whatever is left after that is cut.
    ~WebSocketTransport() override {
        asio::post(io_, [this] { replace(); });
        work_.reset();
        if (ran_.wait_for(kDrainTimeout) != std::future_status::ready) io_.stop();
        thread_.join();
        current_.reset();
    }

    void get(const LiveAddress& address, const std::string& target, HttpDone done) override {
        begin<HttpGet>(address, target, std::move(done));
    }

    void open(const LiveAddress& address, const std::string& target, ChannelHandlers handlers) override {
        begin<Channel>(address, target, std::move(handlers));
    }

    void send(std::string text) override {
        asio::post(io_, [this, text = std::move(text)]() mutable {
            if (current_) current_->send(std::move(text));
        });
    }

    void close() override {
        asio::post(io_, [this] { replace(); });
    }

  private:
    // Replaces the operation under way by a new `Op`, plain or secure as the address asks.
    template <template <bool> class Op, class Callback>
    void begin(const LiveAddress& address, const std::string& target, Callback callback) {
        asio::post(io_, [this, address, target, callback = std::move(callback)]() mutable {
            replace();
            if (!address.secure)
                return launch(
                    std::make_shared<Op<false>>(io_, nullptr, address, target, std::move(callback)));
            std::string error;
            auto tls = makeTlsContext(address, error);
            if (!tls) return Op<true>::refuse(callback, error);
            launch(std::make_shared<Op<true>>(io_, std::move(tls), address, target, std::move(callback)));
        });
    }

    template <class Op>
    void launch(std::shared_ptr<Op> op) {
        current_ = op;
        op->start();
    }

    // Ends the operation under way (I/O thread only).
    void replace() {
        if (current_) current_->stop();
        current_.reset();
    }

    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::shared_ptr<Operation> current_;  // I/O thread only
    std::promise<void> ranOut_;           // set when the I/O thread has no work left
    std::future<void> ran_;
    std::thread thread_;
};

}  // namespace

std::unique_ptr<LiveTransport> makeWebSocketTransport() {
    return std::make_unique<WebSocketTransport>();
}

}  // namespace platform::net
