#pragma once

#include <future>
#include <list>
#include <thread>

#include "platform/services/services.h"

namespace sb {

// Real requests, each on a thread of its own so that no frame waits. Certificates are checked and redirects
// are not followed. Dropping it abandons what is under way.
class CurlHttp final : public Http {
 public:
  static constexpr size_t kLargestBody = 64 * 1024;

  explicit CurlHttp(std::string server, std::chrono::milliseconds timeLimit = std::chrono::seconds(10));
  ~CurlHttp() override;

  void Get(std::string path, std::function<void(const Answer&)> done) override;
  void Poll(float realSeconds) override;

 private:
  struct Request {
    std::function<void(const Answer&)> done;
    std::future<Answer> answer;
    std::jthread worker;
  };

  std::string server_;
  std::chrono::milliseconds timeLimit_;
  std::list<Request> requests_;
};

}  // namespace sb
