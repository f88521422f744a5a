/*
 * Runs the HTTP client against real servers on the loopback address, so that size limits, error
 * statuses, timeouts and certificate checks are met over an actual connection. Each server listens
 * on a thread of its own and on whatever port was free, while the test's thread polls the client
 * until an answer comes. Shutting down has an order to keep: a server must be stopped before its
 * listening thread is joined.
 */
#include "desktop/services/curl_http.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509v3.h>

namespace sb {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// The answer, waited for at most 30 s: far longer than any here takes, so that a client that never answers
// fails the test instead of holding it up.
Http::Answer Get(CurlHttp& http, const std::string& path) {
  std::optional<Http::Answer> answer;
  http.Get(path, [&](const Http::Answer& arrived) { answer = arrived; });
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  // The client is driven from this thread by Poll, with a pause of 1 ms between rounds so that
  // waiting does not take up a whole core.
  for (; !answer; std::this_thread::sleep_for(1ms)) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no answer to " + path);
    http.Poll(0);
  }
  return *answer;
}

class LoopbackHttp : public testing::Test {
 protected:
  LoopbackHttp() {
    server_.Get(R"(/bytes/(\d+))", [](const auto& request, auto& response) {
      response.set_content(std::string(std::stoi(request.matches[1]), 'x'), "text/plain");
    });
    server_.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/bytes/1"); });
    // The handler blocks until the fixture's destructor fulfils the promise. The future is shared
    // so that several stalled requests could wait on it at once.
    server_.Get("/stall", [end = end_.get_future().share()](const auto&, auto&) { end.wait(); });
    // Starts at "://" so that the test puts the scheme in front.
    address = "://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    listener_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~LoopbackHttp() override {
    // Released before the server stops: a handler still waiting in /stall would otherwise keep the
    // listening thread from finishing, and the join would hang.
    end_.set_value();
    server_.stop();
  }

  std::string address;

 private:
  httplib::Server server_;
  std::promise<void> end_;
  // Declared last, so destroyed and joined first, while the server and the promise it uses still
  // exist.
  std::jthread listener_;
};

TEST_F(LoopbackHttp, GivesTheBodyOfASuccessUpToTheSizeLimit) {
  CurlHttp http("http" + address);
  EXPECT_EQ(Get(http, "/bytes/65536").body, std::string(65536, 'x'));
  // 65536 bytes are the most that is accepted, so one more fails. A redirect is not followed but
  // comes back as an error.
  for (const auto& [path, error] :
       {std::pair{"/bytes/65537", "too large"}, {"/nothing", "404"}, {"/moved", "302"}}) {
    const Http::Answer answer = Get(http, path);
    EXPECT_FALSE(answer.body) << path;
    EXPECT_THAT(answer.error, HasSubstr(error));
  }
}

TEST_F(LoopbackHttp, GivesUpOnASilentServer) {
  CurlHttp http("http" + address, 100ms);
  EXPECT_THAT(Get(http, "/stall").error, HasSubstr("Timeout"));
}

TEST_F(LoopbackHttp, AStalledRequestHoldsUpNeitherOthersNorQuitting) {
  // With an hour's timeout the stalled request is still open when the client is destroyed at the
  // end of the test, which must neither wait for it nor call its callback.
  CurlHttp http("http" + address, 1h);
  http.Get("/stall", [](const Http::Answer&) { ADD_FAILURE(); });
  EXPECT_EQ(Get(http, "/bytes/2").body, "xx");
}

// A certificate for 127.0.0.1 that no authority signed, made afresh for the test.
struct SelfSigned {
  SelfSigned() {
    // Versions count from zero, so 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Right for the address, so that only the missing trust can fail it.
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate.get(), address, -1);
    X509_EXTENSION_free(address);
    // Signed last, since the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

TEST(LoopbackHttps, RefusesAServerWhoseCertificateItDoesNotTrust) {
  const SelfSigned made;
  httplib::SSLServer server(made.certificate.get(), made.key.get());
  ASSERT_TRUE(server.is_valid());
  server.Get("/policy", [](const auto&, auto& response) { response.set_content("{}", "application/json"); });
  const int port = server.bind_to_any_port("127.0.0.1");
  const std::jthread listener([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  CurlHttp http("https://127.0.0.1:" + std::to_string(port));
  const Http::Answer answer = Get(http, "/policy");
  // Must come before the end of the scope, where the listener is joined.
  server.stop();
  EXPECT_FALSE(answer.body);
  EXPECT_THAT(answer.error, HasSubstr("certificate"));
}

}  // namespace
}  // namespace sb
