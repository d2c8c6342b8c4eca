/*
 * Counts finished requests and database calls in atomics and prints them as Prometheus text.
 * Request and Database pass milliseconds to Add, which raises a single bucket; Write later turns
 * the separate buckets into running totals. No lock is taken and the order is relaxed, so a page
 * written during traffic may show a count slightly apart from its buckets.
 */
#include "cloud/Metrics.h"

#include <cstdio>

namespace cloud {
namespace {

// Indexed by Route, so the order must follow the enum; the assertion below checks only the number
// of names.
const char* kRouteNames[] = {"put", "get", "query", "delete", "signin", "health", "metrics", "other"};
static_assert(std::size(kRouteNames) == size_t(Route::Count));

std::string Seconds(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", ms / 1000.0);
  return text;
}

}  // namespace

void Metrics::Histogram::Add(double ms) {
  // A bound belongs to its own bucket: 5 ms goes to index 3, 5.1 ms to index 4, and 1500 ms to the
  // extra last one.
  size_t i = 0;
  while (i < kBucketsMs.size() && ms > kBucketsMs[i]) ++i;
  buckets[i].fetch_add(1, std::memory_order_relaxed);
  count.fetch_add(1, std::memory_order_relaxed);
  // Kept as whole microseconds so that the sum is an integer add: 2.5 ms adds 2500, which Write
  // prints as 0.0025 seconds.
  sumUs.fetch_add(uint64_t(ms * 1000.0), std::memory_order_relaxed);
}

void Metrics::Histogram::Write(std::string& out, const std::string& name, const std::string& labels) const {
  // Each printed bucket includes the ones below it: stored 2, 1, 0 come out as 2, 3, 3.
  uint64_t running = 0;
  std::string sep = labels.empty() ? "" : ",";
  for (size_t i = 0; i <= kBucketsMs.size(); ++i) {
    running += buckets[i].load(std::memory_order_relaxed);
    std::string le = i < kBucketsMs.size() ? Seconds(kBucketsMs[i]) : "+Inf";
    out += name + "_bucket{" + labels + sep + "le=\"" + le + "\"} " + std::to_string(running) + "\n";
  }
  std::string braces = labels.empty() ? "" : "{" + labels + "}";
  out += name + "_sum" + braces + " " + Seconds(double(sumUs.load(std::memory_order_relaxed)) / 1000.0) + "\n";
  out += name + "_count" + braces + " " + std::to_string(count.load(std::memory_order_relaxed)) + "\n";
}

void Metrics::Request(Route route, int status, double ms) {
  // 404 gives index 3, printed as "4xx". A status outside 100..599 has no class, but its time is
  // still recorded.
  int kind = status / 100 - 1;
  if (kind >= 0 && kind < kStatusClasses) requests_[size_t(route)][size_t(kind)].fetch_add(1, std::memory_order_relaxed);
  if (status >= 500) errors_.fetch_add(1, std::memory_order_relaxed);
  latency_[size_t(route)].Add(ms);
}

void Metrics::Database(double ms) { database_.Add(ms); }

std::string Metrics::Page() const {
  std::string out;
  out += "# HELP tarvessa_cloud_requests_total Requests answered, by route and status class.\n";
  out += "# TYPE tarvessa_cloud_requests_total counter\n";
  for (size_t r = 0; r < size_t(Route::Count); ++r)
    for (int k = 0; k < kStatusClasses; ++k)
      if (uint64_t n = requests_[r][size_t(k)].load(std::memory_order_relaxed))
        out += "tarvessa_cloud_requests_total{route=\"" + std::string(kRouteNames[r]) + "\",status=\"" +
               std::to_string(k + 1) + "xx\"} " + std::to_string(n) + "\n";
  out += "# HELP tarvessa_cloud_errors_total Requests answered with a 5xx status.\n";
  out += "# TYPE tarvessa_cloud_errors_total counter\n";
  out += "tarvessa_cloud_errors_total " + std::to_string(errors_.load(std::memory_order_relaxed)) + "\n";
  out += "# HELP tarvessa_cloud_request_seconds Time from routing to the answer.\n";
  out += "# TYPE tarvessa_cloud_request_seconds histogram\n";
  for (size_t r = 0; r < size_t(Route::Count); ++r)
    if (latency_[r].count.load(std::memory_order_relaxed))
      latency_[r].Write(out, "tarvessa_cloud_request_seconds", "route=\"" + std::string(kRouteNames[r]) + "\"");
  out += "# HELP tarvessa_cloud_database_seconds Time spent in database calls.\n";
  out += "# TYPE tarvessa_cloud_database_seconds histogram\n";
  database_.Write(out, "tarvessa_cloud_database_seconds", "");
  return out;
}

}  // namespace cloud
