/*
 * Turns a text script into a list of timed actions, or throws a ScriptError at the first line that
 * breaks a rule. Read strips the comment, splits the line into words, checks the time against the
 * line before, then looks the action up in the reader's table and hands the arguments to its
 * check. Commands fill that table with Add before reading, often with checks made by Count and
 * Numbers. The checks return bare text, and Read puts the file and line in front. Key names are
 * translated both ways through one fixed table.
 */
#include "app/ScriptReader.h"

#include <array>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/base/Parse.h"

namespace app {

namespace {

using engine::KeyCode;

// A key without a row here cannot be named in a script. The stated size has to match the rows: a
// larger one would leave rows with an empty name at the end.
constexpr std::array<std::pair<std::string_view, KeyCode>, 56> kKeys{{
    {"None", KeyCode::None},
    {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},
    {"Return", KeyCode::Return},
    {"Pause", KeyCode::Pause},
    {"Escape", KeyCode::Escape},
    {"Space", KeyCode::Space},
    {"Alpha0", KeyCode::Alpha0},
    {"Alpha1", KeyCode::Alpha1},
    {"Alpha2", KeyCode::Alpha2},
    {"Alpha3", KeyCode::Alpha3},
    {"Alpha4", KeyCode::Alpha4},
    {"Alpha5", KeyCode::Alpha5},
    {"Alpha6", KeyCode::Alpha6},
    {"Alpha7", KeyCode::Alpha7},
    {"Alpha8", KeyCode::Alpha8},
    {"Alpha9", KeyCode::Alpha9},
    {"A", KeyCode::A},
    {"B", KeyCode::B},
    {"C", KeyCode::C},
    {"D", KeyCode::D},
    {"E", KeyCode::E},
    {"F", KeyCode::F},
    {"G", KeyCode::G},
    {"H", KeyCode::H},
    {"I", KeyCode::I},
    {"J", KeyCode::J},
    {"K", KeyCode::K},
    {"L", KeyCode::L},
    {"M", KeyCode::M},
    {"N", KeyCode::N},
    {"O", KeyCode::O},
    {"P", KeyCode::P},
    {"Q", KeyCode::Q},
    {"R", KeyCode::R},
    {"S", KeyCode::S},
    {"T", KeyCode::T},
    {"U", KeyCode::U},
    {"V", KeyCode::V},
    {"W", KeyCode::W},
    {"X", KeyCode::X},
    {"Y", KeyCode::Y},
    {"Z", KeyCode::Z},
    {"Delete", KeyCode::Delete},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"LeftArrow", KeyCode::LeftArrow},
    {"RightShift", KeyCode::RightShift},
    {"LeftShift", KeyCode::LeftShift},
    {"RightControl", KeyCode::RightControl},
    {"LeftControl", KeyCode::LeftControl},
    {"Menu", KeyCode::Menu},
    {"Mouse0", KeyCode::Mouse0},
    {"Mouse1", KeyCode::Mouse1},
    {"Mouse2", KeyCode::Mouse2},
}};

// Any run of white space separates words, and a carriage return at the end of a line vanishes with
// it. There is no quoting, so an argument cannot hold a space.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

std::string ScriptLine::Where() const {
  return file + ":" + std::to_string(line);
}

ScriptReader::ScriptReader() {
  // The check only proves that the name is known; the name stays text in the line's arguments, and
  // KeyNamed turns it into a key code.
  Add("key", [](const std::vector<std::string>& args) -> std::string {
    if (args.size() != 1) return "key takes one key name";
    if (!KeyNamed(args[0])) return "unknown key '" + args[0] + "'";
    return {};
  });
}

// An empty check is allowed and means that any arguments pass.
void ScriptReader::Add(const std::string& action, Check check) {
  actions_[action] = std::move(check);
}

std::vector<ScriptLine> ScriptReader::ReadFile(const std::string& path) const {
  std::ifstream in(path);
  if (!in) throw ScriptError(path + ": cannot be opened");
  return Read(in, path);
}

// The result is whole or nothing, since a bad line throws. The lines come back in file order,
// which is also time order.
std::vector<ScriptLine> ScriptReader::Read(std::istream& in, const std::string& file) const {
  std::vector<ScriptLine> lines;
  std::string text;
  int32_t number = 0;
  double last = 0.0;
  while (std::getline(in, text)) {
    // Counted before blank lines are skipped, so messages give the line as an editor shows it.
    ++number;
    // A # cuts the line even in the middle of a word: "2 key A#x" is read as "2 key A".
    if (const size_t hash = text.find('#'); hash != std::string::npos) text.resize(hash);
    std::vector<std::string> words = Words(text);
    if (words.empty()) continue;
    const std::string where = file + ":" + std::to_string(number) + ": ";
    ScriptLine line{file, number, 0.0, {}, {}};
    // Written as "not at least zero" so that a NaN, which fails every comparison, is refused too.
    if (!base::TryParseDouble(words[0], line.time) || !(line.time >= 0.0)) {
      throw ScriptError(where + "'" + words[0] + "' is not a time in seconds");
    }
    // Equal times are accepted and keep their order; 1.2 after 1.5 is refused.
    if (line.time < last) {
      throw ScriptError(where + "time " + words[0] + " is before the line above");
    }
    if (words.size() < 2) throw ScriptError(where + "no action after the time");
    line.action = words[1];
    const auto found = actions_.find(line.action);
    if (found == actions_.end()) {
      std::string known;
      for (const auto& [name, check] : actions_) known += (known.empty() ? "" : ", ") + name;
      throw ScriptError(where + "unknown action '" + line.action + "' (known: " + known + ")");
    }
    line.args.assign(words.begin() + 2, words.end());
    // Calling an empty std::function would throw, so an action without a check skips this step.
    if (found->second) {
      if (std::string problem = found->second(line.args); !problem.empty()) {
        throw ScriptError(where + problem);
      }
    }
    last = line.time;
    lines.push_back(std::move(line));
  }
  return lines;
}

// Count(1, 3) given no arguments answers "takes 1 to 3 arguments"; Count(1, 1) names the single
// number.
ScriptReader::Check ScriptReader::Count(size_t least, size_t most) {
  return [least, most](const std::vector<std::string>& args) -> std::string {
    if (args.size() >= least && args.size() <= most) return {};
    if (least == most) return "takes " + std::to_string(least) + " argument(s)";
    return "takes " + std::to_string(least) + " to " + std::to_string(most) + " arguments";
  };
}

// Both ends of the range are allowed, and the negated test also refuses a NaN. Numbers(2, 0, 1)
// given "0.5 3" answers "'3' is not a number from 0 to 1".
ScriptReader::Check ScriptReader::Numbers(size_t count, double min, double max) {
  return [count, min, max](const std::vector<std::string>& args) -> std::string {
    if (args.size() != count) return "takes " + std::to_string(count) + " number(s)";
    for (const std::string& arg : args) {
      double value = 0.0;
      if (!base::TryParseDouble(arg, value) || !(value >= min && value <= max)) {
        std::ostringstream range;
        range << min << " to " << max;
        return "'" + arg + "' is not a number from " + range.str();
      }
    }
    return {};
  };
}

std::optional<engine::KeyCode> ScriptReader::KeyNamed(std::string_view name) {
  for (const auto& [each, key] : kKeys) {
    if (each == name) return key;
  }
  return std::nullopt;
}

// A key outside the table comes back as its number, which KeyNamed does not read back.
std::string ScriptReader::KeyName(engine::KeyCode key) {
  for (const auto& [each, value] : kKeys) {
    if (value == key) return std::string(each);
  }
  return std::to_string(static_cast<int32_t>(key));
}

}  // namespace app
