#pragma once
// Counters for the plain-text metrics page: requests by route and status, errors,
// request time and database time in fixed buckets. Safe to update from any thread;
// the page is written in the Prometheus text form.
#include <array>
#include <atomic>
#include <cstdint>
#include <string>

namespace cloud {

enum class Route { Put, Get, Query, Delete, SignIn, Health, Metrics, Other, Count };

class Metrics {
 public:
  static constexpr std::array<double, 10> kBucketsMs = {0.5, 1, 2, 5, 10, 25, 50, 100, 250, 1000};

  void Request(Route route, int status, double ms);
  void Database(double ms);
  std::string Page() const;

 private:
  struct Histogram {
    std::array<std::atomic<uint64_t>, kBucketsMs.size() + 1> buckets{};  // the last: above every bound
    std::atomic<uint64_t> count{0};
    std::atomic<uint64_t> sumUs{0};
    void Add(double ms);
    void Write(std::string& out, const std::string& name, const std::string& labels) const;
  };
  static constexpr int kStatusClasses = 5;  // 1xx..5xx
  std::array<std::array<std::atomic<uint64_t>, kStatusClasses>, size_t(Route::Count)> requests_{};
  std::atomic<uint64_t> errors_{0};
  std::array<Histogram, size_t(Route::Count)> latency_{};
  Histogram database_;
};

}  // namespace cloud
