#pragma once
// A set of script commands, each a row of {verb, usage, handler}. The console
// holds its own sets and any a runner adds (the desktop window's, say); the
// README's command table is checked against these rows.

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct ScriptCommand {
  using Words = std::vector<std::string>;
  // False with `reason` set when the command failed; false with `reason` left
  // empty when the words do not fit the usage (the console then prints it).
  using Handler = std::function<bool(const Words& words, std::string& reason)>;

  // The leading words that pick the command; a word may offer alternatives
  // ("ads fill|fail"). The row with the longest matching verb wins.
  std::string verb;
  // The whole line as the README lists it: "wait SECONDS", "fire [SHOTS]".
  std::string usage;
  Handler handler;
};

class ScriptCommands {
 public:
  using Words = ScriptCommand::Words;

  virtual ~ScriptCommands() = default;
  // The set's rows; their handlers may refer to the set, which outlives them.
  virtual std::vector<ScriptCommand> Commands() = 0;

 protected:
  // A row whose handler is one of the set's member functions.
  template <typename Set>
  ScriptCommand Row(std::string verb, std::string usage, bool (Set::*handler)(const Words&, std::string&)) {
    auto* set = static_cast<Set*>(this);
    return {std::move(verb), std::move(usage),
            [set, handler](const Words& words, std::string& reason) { return (set->*handler)(words, reason); }};
  }
};

}  // namespace platform
