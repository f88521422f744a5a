#include "desktop/services/curl_http.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace sb {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class LoopbackHttp : public testing::Test {
 protected:
  LoopbackHttp() {
    server_.Get(R"(/bytes/(\d+))", [](const auto& request, auto& response) {
      response.set_content(std::string(std::stoi(request.matches[1]), 'x'), "text/plain");
    });
    server_.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/bytes/1"); });
    server_.Get("/stall", [end = end_.get_future().share()](const auto&, auto&) { end.wait(); });
    address = "://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    listener_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~LoopbackHttp() override {
    end_.set_value();
    server_.stop();
  }

  static Http::Answer Get(CurlHttp& http, std::string path) {
    std::optional<Http::Answer> answer;
    http.Get(std::move(path), [&](const Http::Answer& arrived) { answer = arrived; });
    for (; !answer; std::this_thread::sleep_for(1ms)) http.Poll(0);
    return *answer;
  }

  std::string address;

 private:
  httplib::Server server_;
  std::promise<void> end_;
  std::jthread listener_;
};

TEST_F(LoopbackHttp, GivesTheBodyOfASuccessUpToTheSizeLimit) {
  CurlHttp http("http" + address);
  EXPECT_EQ(Get(http, "/bytes/65536").body, std::string(65536, 'x'));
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
  CurlHttp http("http" + address, 1h);
  http.Get("/stall", [](const Http::Answer&) { ADD_FAILURE(); });
  EXPECT_EQ(Get(http, "/bytes/2").body, "xx");
}

}  // namespace
}  // namespace sb
