// Multicast callbacks. Subscribers run in the order they subscribed and may come and go during a raise.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace sb {

// Ends a subscription when dropped. It may outlive its event.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<void> handler) : handler_(std::move(handler)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;

  void End() { handler_.reset(); }

 private:
  std::shared_ptr<void> handler_;
};

template <class... Args>
class Event {
 public:
  // The handler takes the event's arguments, or none.
  template <class Function>
  Subscription Subscribe(Function function) {
    std::shared_ptr<Callback> callback;
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      callback = std::make_shared<Callback>(std::move(function));
    } else {
      callback = std::make_shared<Callback>([function](Args...) mutable { function(); });
    }
    if (raising_ == 0) std::erase_if(callbacks_, [](const auto& entry) { return entry.expired(); });
    callbacks_.push_back(callback);
    return Subscription(std::move(callback));
  }

  // Subscribes for as long as the event itself lives.
  template <class Function>
  void Bind(Function function) {
    bound_.push_back(Subscribe(std::move(function)));
  }

  void operator()(Args... args) {
    ++raising_;
    for (size_t i = 0, count = callbacks_.size(); i < count; ++i) {
      if (const auto callback = callbacks_[i].lock()) (*callback)(args...);
    }
    --raising_;
  }

 private:
  using Callback = std::function<void(Args...)>;
  std::vector<std::weak_ptr<Callback>> callbacks_;
  std::vector<Subscription> bound_;
  int raising_ = 0;
};

}  // namespace sb
