#pragma once

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The debug console: one command per line, one line of output per command. Commands and
// `get` queries are registered by the areas of the game, so each area keeps its own.
class Console {
public:
    using Args = std::vector<std::string>;
    // Returns the output line (an action prints "ok" or the player's refusal text).
    using Command = std::function<std::string(const Args& args)>;
    // Answers `get PREFIX.rest`; nullopt means "no such query".
    using Query = std::function<std::optional<std::string>(const std::string& rest)>;

    void AddCommand(const std::string& name, Command command);
    // A query answers every name equal to `prefix` or starting with `prefix` + ".".
    void AddQuery(const std::string& prefix, Query query);

    // Runs one line and returns its output lines (none for blank and comment lines).
    std::vector<std::string> Execute(const std::string& line);
    // Reads commands until the end of `in`; returns the exit status (1 after a failed expect).
    int Run(std::istream& in, std::ostream& out);

    std::optional<std::string> Get(const std::string& query) const;
    void RequestQuit() { quit_ = true; }
    // Multi-line commands (log N, analytics N) hand their extra lines back through this.
    void SetExtraLines(std::vector<std::string> lines) { extra_ = std::move(lines); }

    static Args Split(const std::string& line);

private:
    std::string Expect(const Args& args);

    std::map<std::string, Command> commands_;
    std::map<std::string, Query> queries_;
    std::vector<std::string> extra_;
    int failures_ = 0;
    bool quit_ = false;
};
