/*
 * Fetches each address on a thread of its own and hands the answers back on the thread that calls
 * Poll. Get starts a thread running Fetch, whose result waits in a future until Poll finds it
 * ready and calls `done`. Failures travel the same way, as an Answer with its error set.
 */
#include "desktop/services/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

namespace sb {
namespace {

// Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Fetch reports
// as too large an answer.
size_t Collect(const char* bytes, size_t /*one*/, size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  if (body.size() + count > CurlHttp::kLargestBody) return 0;
  body.append(bytes, count);
  return count;
}

// Like `curl_easy_perform`, but it can be told to stop.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
  curl_multi_add_handle(multi.get(), transfer);
  int count = 0;
  while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested()) {
    // The wait is at most 50 ms, so a request to stop is noticed soon even when the server is
    // silent.
    curl_multi_poll(multi.get(), nullptr, 0, /*timeout_ms=*/50, nullptr);
  }
  const CURLMsg* finished = curl_multi_info_read(multi.get(), &count);
  // No message means that the transfer was stopped or the multi handle failed before it ended. The
  // result is copied now, since removing the handle invalidates `finished`.
  const CURLcode result = finished ? finished->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), transfer);
  return result;
}

Http::Answer Fetch(const std::stop_token& stop, const std::string& url, std::chrono::milliseconds timeLimit) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
  std::string body;
  curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for timeouts, which is unsuitable with several threads.
  curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
  curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &body);
  // Plain HTTP is for a server on this computer, which a proxy could not reach.
  if (url.starts_with("http://")) curl_easy_setopt(transfer.get(), CURLOPT_PROXY, "");

  const CURLcode result = Perform(transfer.get(), stop);
  if (result == CURLE_WRITE_ERROR) return {.error = "the answer is too large"};
  if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
  long status = 0;
  curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  // Redirects are not followed, so a 301 gives 301 / 100 = 3 and counts as a failure.
  if (status / 100 != 2) return {.error = fmt::format("the server answered with status {}", status)};
  return {.body = std::move(body)};
}

}  // namespace

CurlHttp::CurlHttp(std::string server, std::chrono::milliseconds timeLimit)
    : server_(std::move(server)), timeLimit_(timeLimit) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttp::~CurlHttp() {
  // Destroying a jthread asks it to stop and joins it, so no transfer is running when libcurl is
  // cleaned up. Requests still waiting never get their `done` called.
  requests_.clear();
  curl_global_cleanup();
}

void CurlHttp::Get(std::string path, std::function<void(const Answer&)> done) {
  std::packaged_task fetch(Fetch);
  // Braces evaluate from left to right, so the future is taken before the task moves into the
  // thread. The jthread supplies the stop token as Fetch's first argument.
  requests_.push_back(
      {std::move(done), fetch.get_future(), std::jthread(std::move(fetch), server_ + path, timeLimit_)});
}

// Delivers at most one answer a call, and never waits for one.
void CurlHttp::Poll(float /*realSeconds*/) {
  const auto answered = std::ranges::find_if(requests_, [](const Request& request) {
    return request.answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  if (answered == requests_.end()) return;
  answered->done(answered->answer.get());
  requests_.erase(answered);
}

}  // namespace sb
