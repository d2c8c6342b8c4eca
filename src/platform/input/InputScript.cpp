/*
 * Turns the text of an input script into a list of timed commands, and gathers a message for each
 * line it has to refuse. ParseInputScript cuts the text into lines, strips comments, splits words
 * and checks the time; LineParser then reads the command and fills in the ScriptLine. Its methods
 * return an error message, with an empty string for success. A refused line is left out and
 * parsing goes on, so the caller must look at `problems` to know whether the script is complete.
 */
#include "platform/input/InputScript.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/input/InputState.h"
#include "platform/store/FitsFloat.h"

namespace engine {
namespace {

// Splits a line into words; "double quoted" words may hold spaces. False on an
// unterminated quote.
bool Split(std::string_view text, std::vector<std::string>* out) {
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r') {
      ++i;
    } else if (text[i] == '"') {
      // A quote opens a quoted word only at the start of a word. Two quotes with nothing between
      // give an empty word, which the commands that take a path refuse.
      size_t end = text.find('"', i + 1);
      if (end == std::string_view::npos) return false;
      out->emplace_back(text.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      size_t end = text.find_first_of(" \t\r", i);
      if (end == std::string_view::npos) end = text.size();
      out->emplace_back(text.substr(i, end - i));
      i = end;
    }
  }
  return true;
}

bool Number(const std::string& s, double* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // The whole word must be a number, so "12px" fails, and so do "inf", "nan" and values too large
  // for a double.
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

bool WholeNumber(const std::string& s, int lo, int hi, int* out) {
  double v = 0;
  // The range is checked before the cast, because converting a double that an int cannot hold is
  // undefined. "3.0" passes, "3.5" does not.
  if (!Number(s, &v) || v != std::floor(v) || v < lo || v > hi) return false;
  *out = int(v);
  return true;
}

// One line's words after "at TIME", parsed into `line`; an error message or "".
class LineParser {
 public:
  LineParser(const std::vector<std::string>& words, ScriptLine* line) : w_(words), line_(line) {}

  std::string Parse() {
    std::string message = Command();
    // A number too large for a float makes the command fail with its usage text, which would be
    // misleading, so the size message takes its place.
    return tooLarge_.empty() ? message : "number " + tooLarge_ + " is too large (a coordinate or tilt must fit a float)";
  }

 private:
  // A coordinate or tilt: a number a float holds (1e39 would become infinity).
  bool FloatNumber(const std::string& s, double* out) {
    if (!Number(s, out)) return false;
    if (FitsFloat(*out)) return true;
    if (tooLarge_.empty()) tooLarge_ = s;
    return false;
  }

  std::string Command() {
    // Words 0 and 1 are "at" and the time. The caller has made sure that there are at least three
    // words.
    const std::string& cmd = w_[2];
    if (cmd == "down" || cmd == "move" || cmd == "up") return Pointer(3, cmd, "\"" + cmd + "\"");
    if (cmd == "finger") return Finger();
    if (cmd == "touches") return Touches();
    if (cmd == "tilt") return Tilt();
    if (cmd == "click") return Click();
    if (cmd == "drag") return Drag();
    if (cmd == "swipe") return Swipe();
    if (cmd == "hold") return Hold(3);
    return "unknown command \"" + cmd + "\" (expected down, move, up, touches, tilt, finger, click, drag, swipe or hold)";
  }

  // X Y or px X Y starting at word `i`, filling all words to the end but `rest`.
  bool Point(size_t i, size_t rest, ScriptPoint* p) {
    // Counts the words left for the point. "at 1 swipe P px 5 6 300" has 8 words, so with i = 4
    // and one word kept for the speed, 3 remain: the px form. Without px, 2 remain.
    size_t n = w_.size() - rest - i;
    bool px = n == 3 && w_[i] == "px";
    if (n != 2 && !px) return false;
    if (px) ++i;
    double x = 0, y = 0;
    if (!FloatNumber(w_[i], &x) || !FloatNumber(w_[i + 1], &y)) return false;
    *p = {{float(x), float(y)}, px};
    return true;
  }

  // `i` is where the arguments start: 3 for a plain command, 5 after "finger N". `name` is the
  // command as error messages quote it.
  std::string Pointer(size_t i, const std::string& cmd, const std::string& name) {
    if (cmd == "up") {
      line_->kind = ScriptLine::Kind::Up;
      return w_.size() == i ? "" : name + " takes nothing more";
    }
    line_->kind = cmd == "down" ? ScriptLine::Kind::Down : ScriptLine::Kind::Move;
    return Point(i, 0, &line_->point) ? "" : name + " wants X Y or px X Y (numbers)";
  }

  std::string Finger() {
    const char* usage = "\"finger\" wants a finger number from 1 to 10, then down X Y, move X Y or up";
    // The length is tested first, so that words 3 and 4 exist when they are read.
    if (w_.size() < 5 || !WholeNumber(w_[3], 1, InputState::kMaxFingers, &line_->finger)) return usage;
    const std::string& cmd = w_[4];
    if (cmd == "hold") return Hold(5);
    if (cmd != "down" && cmd != "move" && cmd != "up") return usage;
    return Pointer(5, cmd, "\"finger " + w_[3] + " " + cmd + "\"");
  }

  std::string Touches() {
    line_->kind = ScriptLine::Kind::Touches;
    if (w_.size() != 4 || !WholeNumber(w_[3], 0, InputState::kMaxFingers, &line_->touches))
      return "\"touches\" wants a whole number from 0 to 10";
    return "";
  }

  std::string Tilt() {
    line_->kind = ScriptLine::Kind::Tilt;
    const char* usage = "\"tilt\" wants three numbers AX AY AZ";
    double a[3];
    // The ramp form is "at 2 tilt 0 -1 0 over 0.5": eight words with "over" as the seventh. The
    // plain form ends after the three numbers.
    bool ramp = w_.size() == 8 && w_[6] == "over";
    if ((w_.size() != 6 && !ramp) || !FloatNumber(w_[3], &a[0]) || !FloatNumber(w_[4], &a[1]) ||
        !FloatNumber(w_[5], &a[2]))
      return usage;
    if (ramp && (!Number(w_[7], &line_->seconds) || !(line_->seconds > 0))) return "tilt ramp time must be more than 0 seconds";
    line_->tilt = {float(a[0]), float(a[1]), float(a[2])};
    return "";
  }

  std::string Hold(size_t i) {
    line_->kind = ScriptLine::Kind::Hold;
    // Exactly one word may follow, so a path with spaces but no quotes is refused instead of being
    // cut at its first space.
    if (w_.size() != i + 1 || w_[i].empty()) return "\"hold\" wants one object path (in double quotes if it holds spaces)";
    line_->path = w_[i];
    return "";
  }

  std::string Swipe() {
    line_->kind = ScriptLine::Kind::Swipe;
    const char* usage = "\"swipe\" wants PATH DX DY SPEED or PATH px DX DY SPEED";
    if (w_.size() < 7 || w_[3].empty()) return usage;
    line_->path = w_[3];
    // The last word is the speed, so Point is told to leave one word over and refuses any extra
    // words in between.
    if (!Point(4, 1, &line_->point) || !Number(w_.back(), &line_->speed)) return usage;
    if (!(line_->speed > 0)) return "swipe speed must be more than 0";
    return "";
  }

  std::string Click() {
    line_->kind = ScriptLine::Kind::Click;
    if (w_.size() != 4 || w_[3].empty()) return "\"click\" wants one object path (in double quotes if it holds spaces)";
    line_->path = w_[3];
    return "";
  }

  std::string Drag() {
    line_->kind = ScriptLine::Kind::Drag;
    const char* usage = "\"drag\" wants PATH X Y SECONDS or PATH px X Y SECONDS";
    if (w_.size() < 7 || w_[3].empty()) return usage;
    line_->path = w_[3];
    if (!Point(4, 1, &line_->point) || !Number(w_.back(), &line_->seconds)) return usage;
    if (!(line_->seconds > 0)) return "drag time must be more than 0 seconds";
    return "";
  }

  const std::vector<std::string>& w_;
  ScriptLine* line_;
  std::string tooLarge_;  // the first number too large for a float
};

}  // namespace

InputScript ParseInputScript(std::string_view text, const std::string& label, std::vector<std::string>* problems) {
  InputScript script;
  script.label = label;
  double last = 0;
  int number = 0;
  size_t start = 0;
  // A last line without a newline sets start past the end, which stops the loop. A final newline
  // gives one more, empty line, which is skipped below.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++number;
    // Comments are cut before quotes are looked at, so a # ends the line even within a quoted
    // path.
    raw = raw.substr(0, raw.find('#'));
    auto problem = [&](const std::string& message) {
      problems->push_back(label + ":" + std::to_string(number) + ": " + message);
    };
    std::vector<std::string> words;
    if (!Split(raw, &words)) {
      problem("a double quote is not closed");
      continue;
    }
    if (words.empty()) continue;
    ScriptLine line;
    line.line = number;
    if (words[0] != "at" || words.size() < 3) {
      problem("expected \"at TIME COMMAND ...\"");
      continue;
    }
    if (!Number(words[1], &line.at) || line.at < 0) {
      problem("bad time \"" + words[1] + "\": expected seconds, 0 or more");
      continue;
    }
    // Equal times are allowed, and such lines keep their order in the file.
    if (line.at < last) {
      problem("time " + words[1] + " comes before the time of an earlier line");
      continue;
    }
    if (std::string message = LineParser(words, &line).Parse(); !message.empty()) {
      problem(message);
      continue;
    }
    // Moves on only for accepted lines: a refused line at 9 does not make a following line at 3
    // count as out of order.
    last = line.at;
    script.lines.push_back(std::move(line));
  }
  return script;
}

InputScript LoadInputScript(const std::string& path, std::vector<std::string>* problems) {
  // Binary mode may leave a carriage return at the end of a line; Split treats it as a space.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problems->push_back(path + ": cannot read the input script");
    return InputScript{path, {}};
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseInputScript(text.str(), path, problems);
}

}  // namespace engine
