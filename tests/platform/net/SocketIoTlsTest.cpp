// The "wss" scheme against the socket.io 0.9 server behind TLS on 127.0.0.1, with certificates
// made for the test run.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/net/SocketIoClient.h"
#include "support/DevServer.h"
#include "support/WaitFor.h"

namespace platform::net {
namespace {

using core::ClockKind;
using core::Runtime;
using json::Json;
using testsupport::DevServer;
using testsupport::EventLog;
using testsupport::kEventDeadlineMs;

namespace fs = std::filesystem;

// DISCONNECT is not watched here, so the check for a single log entry at the end covers only these
// six types.
const std::vector<std::string> kWatched = {SocketIoClient::CONNECT,        SocketIoClient::CLOSE,
                                           SocketIoClient::IO_ERROR,       SocketIoClient::CONNECT_ERROR,
                                           SocketIoClient::SECURITY_ERROR, "big_win"};

// A self-signed certificate and its key, for `subjectAltName`.
bool makeCertificate(const fs::path& dir, const std::string& name, const std::string& altName) {
    // The alternative name is what sets the two certificates apart; the subject is the same for
    // both. The paths are quoted for the shell because a temporary directory may contain spaces.
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
        "-subj /CN=zelvo-test -addext subjectAltName=" +
        altName + " -keyout '" + (dir / (name + ".key")).string() + "' -out '" +
        (dir / (name + ".pem")).string() + "' >/dev/null 2>&1";
    // The tool's output is thrown away, so its exit status is the only sign of failure; a missing
    // openssl also ends up here as false.
    return std::system(command.c_str()) == 0;
}

class SocketIoTlsTest : public ::testing::Test {
  protected:
    // Runs once, before the first test of the suite. Any failure leaves dir_ empty, and SetUp
    // reads that as the sign to skip.
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "zelvo-tls-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X's in place, so it needs a writable buffer,
        // and dir_ is taken from the pattern only afterwards.
        if (!mkdtemp(pattern.data())) return;
        dir_ = pattern;
        // One certificate for the address the client dials, one for another name.
        if (!makeCertificate(dir_, "right", "IP:127.0.0.1") ||
            !makeCertificate(dir_, "wrong", "DNS:other.invalid")) {
            dir_.clear();
        }
    }
    static void TearDownTestSuite() {
        // With an error code remove_all reports a failure instead of throwing, so a failed
        // clean-up cannot fail the run.
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }

    void SetUp() override {
        // A skip raised in SetUp keeps the test body from running, so no test starts a server
        // without its certificate files.
        if (dir_.empty()) GTEST_SKIP() << "openssl could not make the test certificates";
    }

    // Starts a server of its own for the given certificate, owned by the caller. A self-signed
    // certificate is its own issuer, which is why the same file also serves as caFile.
    static std::unique_ptr<DevServer> serve(const std::string& cert) {
        DevServer::Launch launch;
        launch.script = "devserver/test-peers/tls-live.js";
        launch.args = {"--cert=" + (dir_ / (cert + ".pem")).string(),
                       "--key=" + (dir_ / (cert + ".key")).string()};
        launch.caFile = (dir_ / (cert + ".pem")).string();
        return std::make_unique<DevServer>(std::move(launch));
    }

    std::shared_ptr<SocketIoClient> client(const DevServer& server, const std::string& trusted) {
        SocketIoOptions options;
        options.scheme = "wss";
        // An empty name leaves caFile at its default, which does not know the certificate made for
        // this run.
        if (!trusted.empty()) options.caFile = (dir_ / (trusted + ".pem")).string();
        return std::make_shared<SocketIoClient>("127.0.0.1:" + std::to_string(server.port()), options);
    }

    // Static because SetUpTestSuite fills it before any fixture object exists.
    static inline fs::path dir_;
    Runtime rt{ClockKind::Real};
};

TEST_F(SocketIoTlsTest, TrustedCertificateConnectsBothWays) {
    // Declared before the client and the log, so the server outlives both.
    auto server = serve("right");
    auto c = client(*server, "right");
    EventLog log{*c, kWatched};
    c->connect();
    ASSERT_TRUE(log.waitFor(rt, SocketIoClient::CONNECT));
    server->control("POST", "live/emit", {{"name", "big_win"}, {"args", Json::parse(R"([{"silver":100}])")}});
    ASSERT_TRUE(log.waitFor(rt, "big_win"));
    ASSERT_TRUE(c->emit("chakra_open", Json(R"({"chakra_id":2})")));
    auto answer = server->control("GET", "live/wait?name=chakra_open&timeoutMs=" + std::to_string(kEventDeadlineMs),
                                  DevServer::Json::object(), kEventDeadlineMs + 5000);
    ASSERT_TRUE(answer["ok"].get<bool>());
    // The argument was sent as a JSON string, so it is compared with text and not with an object.
    EXPECT_EQ(answer["events"][0]["args"][0], R"({"chakra_id":2})");
    c->dispose();
}

TEST_F(SocketIoTlsTest, UntrustedOrMisnamedCertificateIsASecurityError) {
    struct Case {
        const char* served;
        const char* trusted;
    };
    // Self-signed and not trusted; trusted but made for another name.
    for (const Case& k : {Case{"right", ""}, Case{"wrong", "wrong"}}) {
        auto server = serve(k.served);
        auto c = client(*server, k.trusted);
        EventLog log{*c, kWatched};
        c->connect();
        ASSERT_TRUE(log.waitFor(rt, SocketIoClient::SECURITY_ERROR)) << k.served << "/" << k.trusted;
        // The security error stands alone: no CONNECT_ERROR, IO_ERROR or CLOSE may be logged
        // beside it.
        EXPECT_EQ(log.entries().size(), 1u);
        EXPECT_FALSE(c->connected());
    }
}

}  // namespace
}  // namespace platform::net
