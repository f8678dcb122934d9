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

    // `usage` follows the name in `help` ("SECONDS [FPS]"), `description` is one short line;
    // `help` is built from these, so every registration carries them.
    void AddCommand(const std::string& name, const std::string& usage, const std::string& description,
                    Command command);
    // A query answers every name equal to `prefix` or starting with `prefix` + "."; its usage
    // is what may follow the prefix (".ID.level|state").
    void AddQuery(const std::string& prefix, const std::string& usage, const std::string& description,
                  Query query);

    // `tap ARG` for an ARG starting with `prefix` runs `handler` with ARG instead of the
    // interface's own tap (the world view routes "floor:" and "factory/" here).
    void AddTapRoute(const std::string& prefix, Command handler);
    // The route ARG starts with, or null.
    const Command* FindTapRoute(const std::string& arg) const;

    // Before `started` answers true, `get` answers only the readings named here and says the
    // game has not started for the others (their values would be the defaults, not the save's).
    void StartedWhen(std::function<bool()> started, std::vector<std::string> answeredBefore);
    // With strict on, a line answering "error: ..." fails the run as a failed expect does.
    void SetStrict(bool strict) { strict_ = strict; }

    // Runs one line and returns its output lines (none for blank and comment lines).
    std::vector<std::string> Execute(const std::string& line);
    // Reads commands until the end of `in`; returns the exit status (1 after a failed expect,
    // or in strict mode after an error line).
    int Run(std::istream& in, std::ostream& out);

    std::optional<std::string> Get(const std::string& query) const;
    // What the last command (not get, expect or help) answered, for `expect answer == ...`.
    const std::string& LastAnswer() const { return answer_; }
    void RequestQuit() { quit_ = true; }
    // Runs after every command, before its output is printed (the console's save point); it
    // gets the command's name and may change what is printed.
    using AfterCommand = std::function<void(const std::string& name, std::vector<std::string>& lines)>;
    void AfterEachCommand(AfterCommand hook) { afterCommand_ = std::move(hook); }
    // Multi-line commands (log N, analytics N) hand their extra lines back through this.
    void SetExtraLines(std::vector<std::string> lines) { extra_ = std::move(lines); }

    static Args Split(const std::string& line);

private:
    template <typename F>
    struct Entry {
        F run;
        std::string usage;
        std::string description;
    };

    std::string Expect(const Args& args);
    std::string Help(const Args& args);
    std::string GetLine(const Args& args) const;
    bool AnswersNow(const std::string& query) const;

    std::map<std::string, Entry<Command>> commands_;
    std::map<std::string, Entry<Query>> queries_;
    std::vector<std::pair<std::string, Command>> tapRoutes_;
    std::vector<std::string> extra_;
    AfterCommand afterCommand_;
    std::string answer_;
    std::function<bool()> started_;
    std::vector<std::string> answeredBefore_;
    int failures_ = 0;
    bool quit_ = false;
    bool strict_ = false;
};
