// tarvessa-cloud-load: N simulated players against a record server on this machine.
// Each player signs in with a device secret of its own, then saves its record every
// --interval milliseconds (each with its own phase), over a fresh connection per
// request as the game's client does. After --warmup seconds, it counts --seconds of
// writes and prints writes per second, latency percentiles and the failures.
// Latency runs from the moment a write was due, so a client that falls behind shows.
// Only 127.0.0.1 (or ::1, localhost) is accepted as the target.
#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The defaults ask for 500 writes a second: 100 players, each saving every 200 ms.
struct Options {
  std::string url = "http://127.0.0.1:8080";
  int players = 100;
  int intervalMs = 200;
  int warmup = 3;
  int seconds = 10;
  bool reuse = false;
  int threads = 4;
};

// An empty token means signed out, and launch then sends a sign-in instead of a save. `busy` holds
// a player to one request at a time, and `due` is when the next may start.
struct Player {
  int index = 0;
  std::string userId, token;
  Clock::time_point due;
  bool busy = false;
  long writes = 0;
};

// One request under way, allocated by launch and deleted once its handle is removed. It owns the
// body and the answer because curl keeps pointers to both while it runs. `due` is a copy, as
// latency is counted from it.
struct Transfer {
  Player* player = nullptr;
  bool signIn = false;
  Clock::time_point due;
  std::string body, answer;
  curl_slist* headers = nullptr;
};

// curl may hand over an answer in several pieces, hence the append. Returning anything but the
// full byte count would make curl abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

bool Local(const std::string& url) {
  for (const char* prefix : {"http://127.0.0.1:", "http://localhost:", "http://[::1]:", "https://127.0.0.1:"})
    if (url.rfind(prefix, 0) == 0) return true;
  return false;
}

int Usage(const char* why) {
  std::fprintf(stderr,
               "tarvessa-cloud-load: %s\nusage: tarvessa-cloud-load [--url http://127.0.0.1:PORT] [--players N] "
               "[--interval MS] [--warmup S] [--seconds S] [--threads N] [--reuse]\n",
               why);
  return 2;
}

// Each thread fills an Outcome of its own and main reads them after the joins, so no lock is
// needed.
struct Outcome {
  std::vector<double> latencies;
  std::map<std::string, long> failures;
  long signIns = 0, late = 0;
};

// The players whose index is `shard` modulo the thread count, on one multi handle.
void RunShard(const Options& o, int shard, Clock::time_point start, Clock::time_point measureFrom,
              Clock::time_point measureTo, Outcome& out) {
  CURLM* multi = curl_multi_init();
  // Room for a connection per player: under a lower cap curl would hold requests back, and that
  // wait would count as latency.
  curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, long(o.players));
  std::vector<Player> players;
  // A fixed seed per shard gives the same sequence in every run, and a different one to each
  // thread.
  std::mt19937 random(4711u + unsigned(shard));
  // Sign-ins are spread over the first second, writes over each interval.
  for (int i = shard; i < o.players; i += o.threads) {
    // With 4 threads, shard 1 takes players 1, 5, 9 and so on. The vector must not grow after this
    // loop, since transfers hold pointers into it.
    players.emplace_back();
    players.back().index = i;
    players.back().due = start + std::chrono::microseconds(random() % 1000000);
  }
  std::vector<double>& latencies = out.latencies;
  std::map<std::string, long>& failures = out.failures;
  long& signIns = out.signIns;
  long& late = out.late;
  int running = 0;

  auto launch = [&](Player& p, Clock::time_point now) {
    auto* t = new Transfer{&p, p.token.empty(), p.due, "", "", nullptr};
    CURL* e = curl_easy_init();
    std::string target;
    if (t->signIn) {
      char secret[65];
      // 16 and 48 hex digits make 64 characters, and the buffer has one more for the terminator.
      // The secret depends on the index alone, so a player uses the same one in every run.
      std::snprintf(secret, sizeof secret, "%016x%048x", 0x7e57u, unsigned(p.index));
      t->body = std::string("{\"deviceSecret\":\"") + secret + "\"}";
      target = o.url + "/auth/device";
    } else {
      // The stage runs from 1 to 85 and starts over: after 84 writes it is 85, after 85 it is 1
      // again. Successive saves therefore differ.
      t->body = nlohmann::json{{"userId", p.userId}, {"currentStage", 1 + p.writes % 85},
                               {"clearStage", 1 + p.writes % 85}, {"hint", p.writes % 7}}
                    .dump();
      target = o.url + "/users/" + p.userId + ".json";
      t->headers = curl_slist_append(t->headers, ("Authorization: Bearer " + p.token).c_str());
      // CURLOPT_POSTFIELDS below makes the request a POST; this changes the method to PUT while
      // the body is still sent. A sign-in stays a POST.
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
    }
    t->headers = curl_slist_append(t->headers, "Content-Type: application/json");
    if (!o.reuse) t->headers = curl_slist_append(t->headers, "Connection: close");
    curl_easy_setopt(e, CURLOPT_URL, target.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    // curl does not copy this body, so it has to stay unchanged in the Transfer until the handle
    // is cleaned up.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.c_str());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, long(t->body.size()));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->answer);
    // Lets the loops below get from a finished handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, 10000L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, 5000L);
    // Keeps curl from using signals for its timeouts, which would not do with several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 0L);  // a test certificate on this machine
    if (!o.reuse) curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    // Counts requests, sign-ins included, that this loop started more than 10 ms after they were
    // due: a sign that the load client itself is behind.
    if (now - p.due > std::chrono::milliseconds(10)) ++late;
    p.busy = true;
    curl_multi_add_handle(multi, e);
    ++running;
  };

  // One thread does it all in turn: start what is due, let curl move data, handle what has
  // finished, then wait briefly.
  while (Clock::now() < measureTo) {
    auto now = Clock::now();
    for (Player& p : players)
      if (!p.busy && p.due <= now) launch(p, now);
    int still = 0;
    curl_multi_perform(multi, &still);
    int queued = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &queued)) {
      if (m->msg != CURLMSG_DONE) continue;
      CURL* e = m->easy_handle;
      Transfer* t = nullptr;
      curl_easy_getinfo(e, CURLINFO_PRIVATE, &t);
      long status = 0;
      curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
      auto done = Clock::now();
      Player& p = *t->player;
      p.busy = false;
      --running;
      bool ok = m->data.result == CURLE_OK && status == 200;
      if (t->signIn && ok) {
        auto answer = nlohmann::json::parse(t->answer, nullptr, false);
        p.userId = answer.value("userId", "");
        p.token = answer.value("token", "");
        ++signIns;
        // The first save falls at a random point of the interval, at 200 ms somewhere from 0 to
        // 199,999 microseconds on, so players who signed in together do not save together.
        p.due = done + std::chrono::microseconds(random() % (unsigned(o.intervalMs) * 1000u));
      } else {
        if (ok) {
          ++p.writes;
          // The window is checked against the due time. A write started 30 ms late and answered 20
          // ms after that counts as 50 ms.
          if (t->due >= measureFrom && t->due < measureTo)
            latencies.push_back(std::chrono::duration<double, std::milli>(done - t->due).count());
        } else if (t->due >= measureFrom) {
          // Failures are grouped by curl's error text or by status, such as "HTTP 503". Failed
          // sign-ins are counted here too.
          ++failures[m->data.result != CURLE_OK ? curl_easy_strerror(m->data.result) : "HTTP " + std::to_string(status)];
        }
        if (!ok && status == 401) p.token.clear();  // signs in again
        // The next save is due one interval after this one was; a slow answer is not
        // made up for with a burst.
        p.due = std::max(t->due + std::chrono::milliseconds(o.intervalMs), done);
        // Replaces the time set above: after a failure the player tries again in 100 ms, whatever
        // the interval, so a refused connection is not retried in a tight loop.
        if (!ok) p.due = done + std::chrono::milliseconds(100);
      }
      // The handle leaves the multi handle before its cleanup, and headers and body are freed only
      // after that, as curl may use them until then. `m` is not valid past this call.
      curl_multi_remove_handle(multi, e);
      curl_easy_cleanup(e);
      curl_slist_free_all(t->headers);
      delete t;
    }
    // Waits at most 1 ms, less when a socket is ready, so a player falling due is noticed soon
    // without a busy loop.
    curl_multi_poll(multi, nullptr, 0, 1, nullptr);
  }
  // Let what is under way end, without counting it.
  for (int i = 0; i < 2000 && running > 0; ++i) {
    int still = 0;
    curl_multi_perform(multi, &still);
    int queued = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &queued)) {
      if (m->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &t);
      curl_multi_remove_handle(multi, m->easy_handle);
      curl_easy_cleanup(m->easy_handle);
      curl_slist_free_all(t->headers);
      delete t;
      --running;
    }
    // 2,000 rounds of up to 5 ms make about 10 s at most, as long as a single transfer's own
    // timeout.
    curl_multi_poll(multi, nullptr, 0, 5, nullptr);
  }

  curl_multi_cleanup(multi);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Steps past the value it returns. A missing value reads as "", which atoi turns into 0: the
    // range check below refuses that for all numbers but --warmup, and Local refuses an empty URL.
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--url") o.url = next();
    else if (a == "--players") o.players = std::atoi(next());
    else if (a == "--interval") o.intervalMs = std::atoi(next());
    else if (a == "--warmup") o.warmup = std::atoi(next());
    else if (a == "--seconds") o.seconds = std::atoi(next());
    else if (a == "--reuse") o.reuse = true;
    else if (a == "--threads") o.threads = std::atoi(next());
    else return Usage(("unknown argument " + a).c_str());
  }
  if (!Local(o.url)) return Usage("the target must be a server on this machine (127.0.0.1, localhost or [::1])");
  if (o.players < 1 || o.players > 100000 || o.intervalMs < 1 || o.seconds < 1 || o.seconds > 600 || o.warmup < 0 ||
      o.threads < 1 || o.threads > 64)
    return Usage("a number is out of range");

  // Has to run before the threads start, as curl's global setup is not thread-safe in every build.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // All shards get the same three times, so their counts cover one common window and can be added
  // up.
  auto start = Clock::now();
  auto measureFrom = start + std::chrono::seconds(o.warmup);
  auto measureTo = measureFrom + std::chrono::seconds(o.seconds);
  // Sized once before the threads start, because each keeps a reference to its element.
  std::vector<Outcome> outcomes(size_t(o.threads));
  std::vector<std::thread> shards;
  for (int t = 0; t < o.threads; ++t)
    shards.emplace_back([&, t] { RunShard(o, t, start, measureFrom, measureTo, outcomes[size_t(t)]); });
  for (auto& t : shards) t.join();
  std::vector<double> latencies;
  std::map<std::string, long> failures;
  long signIns = 0, late = 0;
  for (auto& r : outcomes) {
    latencies.insert(latencies.end(), r.latencies.begin(), r.latencies.end());
    for (auto& [why, n] : r.failures) failures[why] += n;
    signIns += r.signIns;
    late += r.late;
  }
  // `at` and the maximum below rely on this order.
  std::sort(latencies.begin(), latencies.end());
  // Takes the element at the rank rounded down: with 1,000 latencies, at(0.99) is index 989 (0.99
  // x 999 = 989.01), the 990th smallest. Without any latencies it gives 0.
  auto at = [&](double q) { return latencies.empty() ? 0.0 : latencies[size_t(q * double(latencies.size() - 1))]; };
  long failed = 0;
  for (auto& [why, n] : failures) failed += n;
  std::printf("players %d  interval %d ms  measured %d s  signed in %ld\n", o.players, o.intervalMs, o.seconds, signIns);
  // The rate counts only the successful writes that have a latency, divided by the measured
  // seconds; failures stand beside it.
  std::printf("writes/s %.0f  p50 %.2f ms  p99 %.2f ms  p99.9 %.2f ms  max %.2f ms  failed %ld  late starts %ld\n",
              double(latencies.size()) / o.seconds, at(0.5), at(0.99), at(0.999), latencies.empty() ? 0.0 : latencies.back(),
              failed, late);
  for (auto& [why, n] : failures) std::printf("  failed: %s x%ld\n", why.c_str(), n);
  curl_global_cleanup();
  return 0;
}
