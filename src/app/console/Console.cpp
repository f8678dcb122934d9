/*
 * Turns a line of text into a call and its answer. Run reads lines and hands each to Execute,
 * which splits off the first word and either answers it here or looks it up among the registered
 * commands. Readings go through Get, shared by `get` and `expect`, with AnswersNow asked first so
 * that defaults are not reported as the save's values. Commands with several lines of output leave
 * the earlier ones in extra_, and failures_ gathers what decides the exit status.
 */
#include "app/console/Console.h"

#include <algorithm>
#include <sstream>

#include "app/console/ConsoleFormat.h"

namespace {

// The commands the console itself answers, listed in `help` with the registered ones.
const std::map<std::string, std::pair<std::string, std::string>>& BuiltIns() {
    static const std::map<std::string, std::pair<std::string, std::string>> builtIns = {
        {"get", {"QUERY", "print a reading (the get lines below)"}},
        {"expect",
         {"QUERY ==|!=|<|<=|>|>=|~= VALUE", "check a reading; a failure prints FAIL and fails the run"}},
        {"help", {"[NAME]", "list every command and reading, or explain one"}},
    };
    return builtIns;
}

// Pads the usage so descriptions line up at column 40. A longer usage still keeps two spaces:
// "help [NAME]" (11 characters) is padded to 40, one of 45 characters to 47.
std::string HelpLine(const std::string& usage, const std::string& description) {
    constexpr std::size_t kColumn = 40;
    std::string line = usage;
    line.resize(std::max(kColumn, usage.size() + 2), ' ');
    return line + description;
}

std::string Joined(const std::string& name, const std::string& usage) {
    return usage.empty() ? name : name + " " + usage;
}

}  // namespace

// Registering a name again replaces the earlier command, since the map holds one entry per name.
void Console::AddCommand(const std::string& name, const std::string& usage, const std::string& description,
                         Command command) {
    commands_[name] = {std::move(command), usage, description};
}

void Console::AddQuery(const std::string& prefix, const std::string& usage, const std::string& description,
                       Query query) {
    queries_[prefix] = {std::move(query), usage, description};
}

std::string Console::Help(const Args& args) {
    if (args.size() > 1) return "error: usage: help [NAME]";
    // Null means no name was given and everything is wanted.
    const std::string* only = args.empty() ? nullptr : &args[0];
    std::vector<std::string> lines;
    auto wanted = [only](const std::string& name) { return !only || *only == name; };
    for (const auto& [name, entry] : BuiltIns())
        if (wanted(name)) lines.push_back(HelpLine(Joined(name, entry.first), entry.second));
    for (const auto& [name, entry] : commands_)
        if (wanted(name)) lines.push_back(HelpLine(Joined(name, entry.usage), entry.description));
    // `help get` lists every reading.
    for (const auto& [prefix, entry] : queries_)
        if (wanted(prefix) || wanted("get"))
            lines.push_back(HelpLine("get " + prefix + entry.usage, entry.description));
    // Without a name the built-ins have already filled the list, so it can be empty only when
    // `only` points at a name.
    if (lines.empty()) return "error: no command or reading " + *only;
    // Execute appends the returned text after the extra lines, so the last line is returned and
    // the others go ahead of it, which keeps the order.
    std::string last = std::move(lines.back());
    lines.pop_back();
    extra_ = std::move(lines);
    return last;
}

Console::Args Console::Split(const std::string& line) {
    Args args;
    std::istringstream in(line);
    std::string word;
    while (in >> word) args.push_back(word);
    return args;
}

// Tries the whole query, then cuts it back one dot at a time: "floor.12.level", "floor.12",
// "floor". The part cut off, here "12.level" for "floor", is passed to the query.
std::optional<std::string> Console::Get(const std::string& query) const {
    // The longest registered prefix wins, so "floor.12.level" may have its own query.
    std::size_t cut = query.size();
    while (true) {
        auto it = queries_.find(query.substr(0, cut));
        if (it != queries_.end()) {
            std::string rest = cut < query.size() ? query.substr(cut + 1) : std::string();
            // A query that declines with nullopt does not end the search; a shorter prefix may
            // still answer.
            if (auto value = it->second.run(rest)) return value;
        }
        // Stops before cut - 1 would wrap around, as it would for an empty query or one that
        // begins with a dot.
        if (cut == 0) return std::nullopt;
        std::size_t dot = query.rfind('.', cut - 1);
        if (dot == std::string::npos) return std::nullopt;
        cut = dot;
    }
}

void Console::AddTapRoute(const std::string& prefix, Command handler) {
    tapRoutes_.emplace_back(prefix, std::move(handler));
}

// Routes are tried in the order they were added and the first match wins, so a longer prefix must
// be added before a shorter one that covers it. The pointer refers into tapRoutes_, and a later
// AddTapRoute may invalidate it.
const Console::Command* Console::FindTapRoute(const std::string& arg) const {
    for (const auto& [prefix, handler] : tapRoutes_)
        if (arg.starts_with(prefix)) return &handler;
    return nullptr;
}

std::vector<std::string> Console::Execute(const std::string& line) {
    std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') return {};
    Args args = Split(line);
    if (args.empty()) return {};  // only other white space (a form feed, a lone newline)
    const std::string name = args[0];
    args.erase(args.begin());
    // Lines left by an earlier command must not show up under this one.
    extra_.clear();
    std::string out;
    if (name == "get") {
        out = GetLine(args);
    } else if (name == "expect") {
        out = Expect(args);
    } else if (name == "help") {
        out = Help(args);
    } else {
        auto it = commands_.find(name);
        if (it == commands_.end()) return {"error: unknown command " + name};
        out = it->second.run(args);
        answer_ = out;
    }
    std::vector<std::string> lines = std::move(extra_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    extra_.clear();
    // A command that answers "" after setting extra lines adds no blank line, while one that
    // answers "" with no extra lines still prints one empty line.
    if (lines.empty() || !out.empty()) lines.push_back(out);
    return lines;
}

void Console::StartedWhen(std::function<bool()> started, std::vector<std::string> answeredBefore) {
    started_ = std::move(started);
    answeredBefore_ = std::move(answeredBefore);
}

bool Console::AnswersNow(const std::string& query) const {
    // With no `started` function set, nothing is held back.
    if (!started_ || started_()) return true;
    std::string prefix = query.substr(0, query.find('.'));
    return std::find(answeredBefore_.begin(), answeredBefore_.end(), prefix) != answeredBefore_.end();
}

std::string Console::GetLine(const Args& args) const {
    if (args.size() != 1) return "error: usage: get QUERY";
    if (!AnswersNow(args[0])) return "error: the game has not started yet (advance 1 first)";
    auto value = Get(args[0]);
    return value ? *value : "error: unknown query " + args[0];
}

std::string Console::Expect(const Args& args) {
    if (args.size() < 3) return "error: usage: expect QUERY OP VALUE";
    std::string expected = args[2];
    // Split dropped the spacing, so a value of several words is joined again with single spaces; a
    // run of spaces in the input compares as one.
    for (std::size_t i = 3; i < args.size(); ++i) expected += " " + args[i];
    if (!AnswersNow(args[0])) {
        ++failures_;
        return "FAIL " + args[0] + ": the game has not started yet (advance 1 first)";
    }
    auto actual = Get(args[0]);
    if (!actual) {
        ++failures_;
        return "FAIL " + args[0] + ": unknown query";
    }
    auto verdict = ConsoleFormat::Compare(*actual, args[1], expected);
    if (!verdict) return "error: unknown operator " + args[1];
    if (*verdict) return "ok";
    ++failures_;
    return "FAIL " + args[0] + " " + args[1] + " " + expected + " (got " + *actual + ")";
}

int Console::Run(std::istream& in, std::ostream& out) {
    std::string line;
    // quit_ is tested before reading, so after a quit no further line is waited for.
    while (!quit_ && std::getline(in, line)) {
        std::vector<std::string> lines = Execute(line);
        // An "ok" on screen means the change is on disk.
        if (afterCommand_) {
            Args words = Split(line);
            // The hook also runs for blank and comment lines; a blank one gives it an empty name.
            afterCommand_(words.empty() ? std::string() : words[0], lines);
        }
        for (const std::string& o : lines) {
            // Checked after the hook, so an error line the hook puts in counts too. Failed expects
            // begin with "FAIL" and were counted in Expect, so they are not counted twice.
            if (strict_ && o.starts_with("error:")) ++failures_;
            out << o << '\n';
        }
        // A program driving the console through a pipe gets each answer before it sends the next
        // command.
        out.flush();
    }
    return failures_ > 0 ? 1 : 0;
}
