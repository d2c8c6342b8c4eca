#pragma once
// A fixed set of database connections lent to one caller at a time. A borrower that
// finds none free within the wait gets none (the request then answers 503).
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace cloud {

template <typename Connection>
class Pool {
 public:
  class Lease {
   public:
    Lease() = default;
    Lease(Pool* pool, std::unique_ptr<Connection> c) : pool_(pool), c_(std::move(c)) {}
    Lease(Lease&&) = default;
    Lease& operator=(Lease&&) = default;
    ~Lease() {
      if (pool_ && c_) pool_->Return(std::move(c_));
    }
    explicit operator bool() const { return c_ != nullptr; }
    Connection& operator*() { return *c_; }
    Connection* operator->() { return c_.get(); }

   private:
    Pool* pool_ = nullptr;
    std::unique_ptr<Connection> c_;
  };

  void Add(std::unique_ptr<Connection> c) { Return(std::move(c)); }

  Lease Borrow(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    if (!free_cv_.wait_for(lock, wait, [this] { return !free_.empty(); })) return {};
    auto c = std::move(free_.back());
    free_.pop_back();
    return Lease(this, std::move(c));
  }

 private:
  void Return(std::unique_ptr<Connection> c) {
    {
      std::lock_guard lock(mutex_);
      free_.push_back(std::move(c));
    }
    free_cv_.notify_one();
  }

  std::mutex mutex_;
  std::condition_variable free_cv_;
  std::vector<std::unique_ptr<Connection>> free_;
};

}  // namespace cloud
