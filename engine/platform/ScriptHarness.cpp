/*
 * Runs a text script against a live engine: it moves simulated time forward, reads and writes
 * values, injects input and checks expectations. The text is parsed completely before the first
 * command runs, so a mistake in the last line stops the script before it has touched the game.
 * run() then dispatches the parsed commands through one table, which holds both the syntax check
 * and the method for a command name. Names such as OBJ.position.y are resolved afresh per command
 * into getter and setter closures. Failed expectations are counted and the script goes on, while
 * an exception ends it.
 */
#include "engine/platform/ScriptHarness.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/io/JsonFile.h"
#include "engine/prefs/Prefs.h"
#include "engine/platform/ScriptGlobals.h"

namespace hex {

using Json = nlohmann::json;

namespace {

/// A problem that stops the script (exit 2); the runner adds the line number.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Finger ids the harness uses for its own taps, away from the ones scripts drive by hand.
constexpr int kTapFinger = 90;

// One word of a script line. The text keeps its quotes, and begin is the byte offset in the line,
// which restFrom() needs to cut out the original text with its blanks intact.
struct Token {
    std::string text;
    size_t begin;
};

/// Splits on blanks outside double quotes; quotes stay in the token. A "#" that starts a word ends the
/// line (inside a word it is @Class#N).
std::vector<Token> tokenize(std::string_view line, std::string& error) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size() || line[i] == '#') break;
        const size_t begin = i;
        // Quotes may open and close in the middle of a word: "Big Door".active is one token,
        // because the blank lies inside the quotes and the dot follows without a blank.
        bool quoted = false;
        while (i < line.size()) {
            const char ch = line[i];
            if (ch == '"') quoted = !quoted;
            else if (ch == '\\' && quoted && i + 1 < line.size()) ++i;
            else if (!quoted && (ch == ' ' || ch == '\t' || ch == '\r')) break;
            ++i;
        }
        // The partial tokens are dropped, so a caller that ignores the error sees an empty line.
        if (quoted) {
            error = "unclosed quote";
            return {};
        }
        out.push_back({std::string(line.substr(begin, i - begin)), begin});
    }
    return out;
}

// Every number a script writes goes through these two.
bool toNumber(const std::string& s, double& out) {
    // from_chars does not take a leading plus, so it is skipped by hand. The whole text must be
    // used up: "1.5" passes and "1.5s" does not. from_chars also reads "inf" and "nan", which the
    // isfinite test turns away.
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = b + s.size();
    if (*b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && std::isfinite(out);
}

/// A number that fits a float (screen points, stick readings, positions), by the fields' own rule.
bool toFloat(const std::string& s, float& out) {
    // Parsing goes through double first, so that a value a float cannot hold reaches jsonToFloat
    // and comes back as a FieldError, reported here as false.
    double d = 0;
    if (!toNumber(s, d)) return false;
    try {
        out = jsonToFloat(Json(d));
        return true;
    } catch (const FieldError&) {
        return false;
    }
}

// Whole decimal numbers, with nothing left over: "12" passes, while "1.5", "12x" and a value too
// large for long long fail. A leading plus is refused here, unlike in toNumber().
bool toInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

std::string trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
    return std::string(s.substr(a, b - a));
}

/// Text of the line from a token on, comment removed.
std::string restFrom(std::string_view line, const std::vector<Token>& toks, size_t index) {
    // The cut ends with the last token, which is how a trailing comment drops out. For the line
    // `set A.name Big  Door # x` and index 1 the result is `A.name Big  Door`, double blank
    // included. An index past the last token gives an empty text.
    if (index >= toks.size()) return "";
    const Token& last = toks.back();
    return trim(line.substr(toks[index].begin, last.begin + last.text.size() - toks[index].begin));
}

// The parser accepts an expectation only with one of these as its second argument, and
// compareOrder() relies on that. "~=" means nearly equal for numbers.
const std::vector<std::string> kOps = {"==", "!=", "<=", ">=", "<", ">", "~="};

using Args = std::vector<std::string>;

// Returns the error text for a wrong number of arguments, or an empty string when the count lies
// in lo..hi, both ends included. The checks in the command table share this convention: empty
// means accepted.
std::string arity(std::string_view cmd, const Args& a, size_t lo, size_t hi) {
    if (a.size() >= lo && a.size() <= hi) return "";
    return "'" + std::string(cmd) + "' takes " +
           (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) + " argument" +
           (hi == 1 ? "" : "s") + ", got " + std::to_string(a.size());
}

// Tests the arguments from `from` up to but not including `to`. A missing argument counts as a
// failure, so the loop does not read past the end of the list.
bool floats(const Args& a, size_t from, size_t to) {
    float f = 0;
    for (size_t i = from; i < to; ++i)
        if (i >= a.size() || !toFloat(a[i], f)) return false;
    return true;
}

std::string oneArgument(std::string_view cmd, const Args& a) { return arity(cmd, a, 1, 1); }

// Shared check of the two commands that hold a control. The commands themselves look at the first
// argument alone to tell the forms apart, which works because this check lets "release" through
// only when it stands by itself.
std::string holdOrRelease(std::string_view cmd, const Args& a) {
    if (a.size() == 1 && a[0] == "release") return "";
    if (a.size() == 2 && floats(a, 0, 2)) return "";
    return "'" + std::string(cmd) + "' needs two numbers or 'release'";
}

float number(const std::string& s) {
    float f = 0;
    toFloat(s, f);  // checked by the parser
    return f;
}

/// Reference values ({"object": path, ...}) read as their path.
Json plain(const Json& v) {
    if (v.is_object() && v.contains("object") && v["object"].is_string()) return v["object"];
    if (v.is_array()) {
        // Lists are converted element by element, so a list of references prints and compares as a
        // list of paths.
        Json out = Json::array();
        for (auto& e : v) out.push_back(plain(e));
        return out;
    }
    return v;
}

/// c: below zero, zero or above zero, as a three-way comparison says.
bool compareOrder(int c, const std::string& op) {
    if (op == "==" || op == "~=") return c == 0;
    if (op == "!=") return c != 0;
    if (op == "<") return c < 0;
    if (op == "<=") return c <= 0;
    if (op == ">") return c > 0;
    // What is left is ">=", since the parser has turned away operators outside kOps.
    return c >= 0;
}

/// Floats of the game compare as floats: what prints as 1.6 equals 1.6 written in a script.
bool compareNumbers(const Json& actual, const std::string& op, const Json& expected) {
    // Two integers are compared exactly, because large 64-bit values can become equal once they
    // are rounded to double. "~=" goes on to the tolerance below even for integers.
    if (actual.is_number_integer() && expected.is_number_integer() && op != "~=")
        return compareOrder(actual == expected ? 0 : actual < expected ? -1 : 1, op);
    double a = actual.get<double>(), b = expected.get<double>();
    // The tolerance is absolute: 1.6004 is nearly equal to 1.6, and 1.602 is not.
    if (op == "~=") return std::fabs(a - b) <= 1e-3;
    // A field holding 1.6f reads back as about 1.60000002 in double and would differ from a
    // script's 1.6. Rounding both sides to float makes them the same number. Values beyond a
    // float's range stay doubles, since they cannot be converted.
    if (std::fabs(a) <= FLT_MAX && std::fabs(b) <= FLT_MAX) {
        a = static_cast<float>(a);
        b = static_cast<float>(b);
    }
    return compareOrder(a == b ? 0 : a < b ? -1 : 1, op);
}

/// Empty when the comparison holds; otherwise why not.
std::string compareValues(const Json& actual, const std::string& op, const Json& expected) {
    // The type of the actual value picks the rule. The result has three forms: empty for a match,
    // "no" for a plain mismatch, and a sentence when the two cannot be compared sensibly. expect()
    // adds the sentence to its message but leaves out a bare "no".
    if (actual.is_number() && expected.is_number())
        return compareNumbers(actual, op, expected) ? "" : "no";
    if (actual.is_array()) {
        if (!expected.is_array()) return "expected a list of " + std::to_string(actual.size()) + " values";
        if (expected.size() != actual.size())
            return "lists differ in length (" + std::to_string(actual.size()) + " and " + std::to_string(expected.size()) + ")";
        // Element-wise; "!=" holds when any element differs.
        if (op == "!=") return compareValues(actual, "==", expected).empty() ? "no" : "";
        // The other operators must hold for each pair of elements: [1, 5] < [2, 6] holds, while
        // [1, 5] < [2, 4] does not because of the second pair. That is also why "!=" is handled
        // before this loop, as the opposite of "==".
        for (size_t i = 0; i < actual.size(); ++i)
            if (!compareValues(actual[i], op, expected[i]).empty()) return "no";
        return "";
    }
    if (actual.is_boolean() || actual.is_null() || expected.is_boolean() || expected.is_null()) {
        // Scripts may write 1 and 0 for true and false, so `== 1` matches a true value. Other
        // integers stay numbers and do not equal a boolean. Ordering operators make no sense here
        // and give a reason instead.
        Json e = expected;
        if (actual.is_boolean() && expected.is_number_integer() &&
            (expected.get<long long>() == 0 || expected.get<long long>() == 1))
            e = expected.get<long long>() == 1;
        if (op == "==" || op == "~=") return actual == e ? "" : "no";
        if (op == "!=") return actual != e ? "" : "no";
        return "'" + op + "' does not apply to " + formatScriptValue(actual);
    }
    if (actual.is_string()) {
        const std::string a = actual.get<std::string>();
        // An unquoted value that reads as a number is turned back into text, so an object named 12
        // matches `== 12`. The ordering operators compare strings byte by byte.
        const std::string b = expected.is_string() ? expected.get<std::string>() : formatScriptValue(expected);
        return compareOrder(a.compare(b), op) ? "" : "no";
    }
    return "cannot compare " + formatScriptValue(actual) + " with " + formatScriptValue(expected);
}

/// Members every object has (besides its components).
bool isObjectMember(const std::string& m) {
    // access() uses this list to see that .position.y is a part of a built-in vector, and
    // objectMember() uses it to reject unknown parts such as .position.q. A new built-in member
    // belongs here as well as in objectMember().
    static const char* names[] = {"active", "activeInHierarchy", "children", "name", "tag", "layer", "position",
                                  "localPosition", "euler", "localEuler", "scale"};
    for (const char* n : names)
        if (m == n) return true;
    return false;
}

/// OBJ[.member...]: the object part ends at the first dot outside quotes.
size_t objectPartEnd(const std::string& x) {
    // In `"Mr. Door".position` the dot inside the quotes is passed over and the one after them is
    // returned. Without such a dot the result is npos, which callers read as a name with no
    // member.
    bool quoted = false;
    for (size_t i = 0; i < x.size(); ++i) {
        if (x[i] == '"') quoted = !quoted;
        else if (x[i] == '.' && !quoted) return i;
    }
    return std::string::npos;
}

}  // namespace

ScriptParse parseScript(std::string_view text) {
    ScriptParse out;
    int lineNo = 0;
    size_t pos = 0;
    // The test is <= so that an empty text, or the end after a final newline, still makes one pass
    // over an empty line and leaves through the break below. A last line without a newline is
    // handled in the same way as the others.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        const std::string_view line = text.substr(pos, nl - pos);
        ++lineNo;
        pos = nl + 1;
        std::string err;
        auto toks = tokenize(line, err);
        // Blank and comment lines produce no command but have already been counted, so reported
        // line numbers match the script.
        if (err.empty() && toks.empty()) {
            if (nl == text.size()) break;
            continue;
        }
        ScriptCommand c;
        c.line = lineNo;
        if (err.empty()) {
            c.name = toks[0].text;
            for (size_t i = 1; i < toks.size(); ++i) c.args.push_back(toks[i].text);
            c.rest = restFrom(line, toks, 1);
            const ScriptHarness::Command* cmd = ScriptHarness::findCommand(c.name);
            // The check looks at the form of the arguments and not at the game, so a missing
            // object or component shows up only when the command runs.
            err = cmd ? cmd->check(c.name, c.args) : "unknown command '" + c.name + "'";
        }
        if (!err.empty()) {
            out.error = "line " + std::to_string(lineNo) + ": " + err;
            out.errorLine = lineNo;
            // The commands read so far are thrown away, so a faulty script does not run halfway.
            out.commands.clear();
            return out;
        }
        out.commands.push_back(std::move(c));
        if (nl == text.size()) break;
    }
    return out;
}

// The readings are tried from strict to loose: JSON, then a row of numbers, then quoted text, then
// the bare text. So `true` is a boolean, `1 2 3` a list of three numbers and `Big Door` a string.
// An empty value is an error, and an empty text must be written as a pair of quotes.
Json parseScriptValue(std::string_view raw) {
    const std::string text = trim(raw);
    if (text.empty()) throw ScriptError("missing value");
    // Nesting and number bounds as for the scene files: deeper or larger values are read as words.
    Json parsed;
    std::string parseError;
    if (parseJsonText(text, "value", parsed, parseError)) return parsed;
    std::string err;
    auto toks = tokenize(text, err);
    if (toks.size() > 1) {
        Json arr = Json::array();
        for (auto& t : toks) {
            double d = 0;
            if (!toNumber(t.text, d)) {
                // A single word that is no number makes the whole value text again: `1 2 left`
                // stays the string "1 2 left". The null marks this case for the test after the
                // loop.
                arr = nullptr;
                break;
            }
            arr.push_back(d);
        }
        if (arr.is_array()) return arr;
    }
    // A quoted text JSON refused (a stray backslash, say) is still the text inside the quotes.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// Writes a value the way scripts write it. Strings keep their JSON quotes, which tells the text
// "1" from the number 1 in the output.
std::string formatScriptValue(const Json& raw) {
    const Json v = plain(raw);
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (d == 0) return "0";  // no "-0"
        char buf[40];
        // The shortest text that reads back as the same float (or double, beyond a float's reach).
        const float f = static_cast<float>(d);
        // A float field of 1.6 is stored in JSON as a double near 1.60000002, and printing it as a
        // float gives "1.6" again. The test for zero catches tiny doubles such as 1e-60, which
        // vanish as a float and are therefore printed as doubles.
        const auto r = std::fabs(d) <= FLT_MAX && f != 0 ? std::to_chars(buf, buf + sizeof buf, f)
                                                        : std::to_chars(buf, buf + sizeof buf, d);
        return std::string(buf, r.ptr);
    }
    if (v.is_array()) {
        std::string s = "[";
        for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + formatScriptValue(v[i]);
        return s + "]";
    }
    // With the replace handler, bytes that are not valid UTF-8 become replacement characters. The
    // default handler would throw and end the script over a value that is merely being printed.
    return v.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Keeps one message on one line: a newline inside an object name comes out as \x0a. Control
// characters and bytes that are not well-formed UTF-8 are escaped, and other text passes
// unchanged.
std::string escapeForOutput(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    auto escape = [&](unsigned char c) {
        out += "\\x";
        out += hex[c >> 4];
        out += hex[c & 15];
    };
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            escape(c);
            ++i;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // A well-formed UTF-8 sequence passes whole (no overlong forms, surrogates or values past U+10FFFF).
        const size_t len = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
        // The length test comes first, so a sequence cut off at the end of the text is not read
        // past it. Bytes that cannot start a sequence have length 0 and fail here too.
        bool ok = len > 0 && i + len <= text.size();
        for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        // Four lead bytes allow only part of the usual range for the second byte. For example, ed
        // a0 80 would encode the surrogate U+D800, so it is refused although its continuation
        // bytes look right.
        if (ok && len >= 3) {
            const auto c1 = static_cast<unsigned char>(text[i + 1]);
            if ((c == 0xe0 && c1 < 0xa0) || (c == 0xed && c1 >= 0xa0) || (c == 0xf0 && c1 < 0x90) || (c == 0xf4 && c1 >= 0x90))
                ok = false;
        }
        if (!ok) {
            // A single byte is escaped and the scan resumes at the next one, so a valid character
            // right after a broken sequence is still recognised.
            escape(c);
            ++i;
            continue;
        }
        out.append(text.substr(i, len));
        i += len;
    }
    return out;
}

// Looks at the first word of the lines without a full parse, so it answers even for a script that
// parseScript() would refuse. Comment lines and lines with an unclosed quote yield no tokens and
// are passed over.
bool scriptTakesScreenshots(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string err;
        const auto toks = tokenize(text.substr(pos, nl - pos), err);
        if (!toks.empty() && toks[0].text == "screenshot") return true;
        pos = nl + 1;
    }
    return false;
}

ScriptSource readScriptSource(const std::string& path) {
    ScriptSource s;
    const bool standardInput = path == "-";
    auto fail = [&](const std::string& why) {
        // Text already read is cleared, so a caller gets either the complete script or an error
        // and not the first part of a script.
        s.text.clear();
        s.error = "cannot read script file '" + (standardInput ? std::string("standard input") : path) + "': " + why;
        return s;
    };
    // Pipes and terminals are read as they come (--script /dev/stdin, --script <(...)), so no
    // regular-file rule; the size is bounded instead.
    const int fd = standardInput ? 0 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat st {};
    // Opening a folder for reading can succeed, so it is recognised here to give a clear message.
    // Should fstat itself fail, reading goes on and reports its own problem.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        if (!standardInput) ::close(fd);
        return fail("it is a folder");
    }
    std::string why;
    char buf[65536];
    while (why.empty()) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal may interrupt a read before data has arrived. That is no error, so the read is
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = std::strerror(errno);
        if (n <= 0) break;
        s.text.append(buf, static_cast<size_t>(n));
        // The size is checked as data arrives, because a pipe has no size to ask for beforehand.
        // The limit is overshot by at most one buffer before the loop stops.
        if (s.text.size() > ScriptSource::kMaxScriptBytes)
            why = "larger than " + std::to_string(ScriptSource::kMaxScriptBytes >> 20) + " MiB";
    }
    // Standard input belongs to the whole process and stays open. The reason for a failed read was
    // saved in `why` before this call, since close may change errno.
    if (!standardInput) ::close(fd);
    if (!why.empty()) return fail(why);
    return s;
}

// ---------------------------------------------------------------------------------------------------

struct ScriptHarness::Access {
    // Reads the value at the moment of the call, not when the name was resolved. The closures may
    // throw when the object or component has gone in the meantime.
    std::function<Json()> get;
    std::function<void(const Json&)> set;  // empty: read-only
};

const std::vector<ScriptHarness::Command>& ScriptHarness::commands() {
    using H = ScriptHarness;
    // Built on first use and kept until the program ends, so the pointers handed out by
    // findCommand() stay valid. An entry holds the name, the argument text, a check that returns
    // an error or an empty string, and the method to run. The methods convert their arguments
    // without testing them again, so a new command needs a check as strict as its method assumes.
    static const std::vector<Command> table = {
        {"wait", "SECONDS",
         [](std::string_view n, const Args& a) -> std::string {
             if (auto e = arity(n, a, 1, 1); !e.empty()) return e;
             double s = 0;
             if (!toNumber(a[0], s) || s < 0 || s > 86400) return "'wait' needs seconds from 0 to 86400, got '" + a[0] + "'";
             return "";
         },
         &H::wait},
        {"frames", "N",
         [](std::string_view n, const Args& a) -> std::string {
             if (auto e = arity(n, a, 1, 1); !e.empty()) return e;
             long long k = 0;
             if (!toInt(a[0], k) || k < 0 || k > 10'000'000) return "'frames' needs a count from 0 to 10000000, got '" + a[0] + "'";
             return "";
         },
         &H::frameCount},
        {"get", "X", oneArgument, &H::get},
        {"set", "X VALUE",
         [](std::string_view, const Args& a) -> std::string { return a.size() < 2 ? "'set' needs a name and a value" : ""; },
         &H::set},
        {"call", "OBJ.Component.operation [ARG]",
         [](std::string_view, const Args& a) -> std::string { return a.empty() ? "'call' needs OBJ.Component.operation" : ""; },
         &H::call},
        {"expect", "X OP VALUE",
         [](std::string_view, const Args& a) -> std::string {
             if (a.size() < 3) return "'expect' needs a name, an operator and a value";
             // The operator must stand as a word of its own. `expect A.active==true` is a single
             // argument and already fails the count above.
             for (auto& op : kOps)
                 if (a[1] == op) return "";
             return "'expect': unknown operator '" + a[1] + "' (use == != < <= > >= ~=)";
         },
         &H::expect},
        {"tap", "X Y",
         [](std::string_view n, const Args& a) -> std::string {
             if (auto e = arity(n, a, 2, 2); !e.empty()) return e;
             return floats(a, 0, 2) ? "" : "'tap' needs a screen point X Y";
         },
         &H::tap},
        {"tap-object", "OBJ", oneArgument, &H::tapObject},
        {"touch", "down|move|up ID X Y",
         [](std::string_view n, const Args& a) -> std::string {
             if (auto e = arity(n, a, 4, 4); !e.empty()) return e;
             if (a[0] != "down" && a[0] != "move" && a[0] != "up") return "'touch' needs down, move or up, got '" + a[0] + "'";
             long long id = 0;
             if (!toInt(a[1], id) || id < 0 || id > 1000) return "'touch' needs a finger id from 0 to 1000, got '" + a[1] + "'";
             return floats(a, 2, 4) ? "" : "'touch' needs a screen point X Y";
         },
         &H::touch},
        {"press", "OBJ", oneArgument, &H::press},
        {"stick", "X Y | release", holdOrRelease, &H::stick},
        {"look", "H V | release", holdOrRelease, &H::look},
        {"key", "NAME | down NAME | up NAME",
         [](std::string_view, const Args& a) -> std::string {
             // The key name is the last argument in both forms. With one argument, even the word
             // "down" is looked up as a key name.
             const bool shape = a.size() == 1 || (a.size() == 2 && (a[0] == "down" || a[0] == "up"));
             if (!shape) return "'key' needs NAME, 'down NAME' or 'up NAME'";
             if (!isKeyName(a.back())) return "unknown key '" + a.back() + "' (keys: " + keyNameSummary() + ")";
             return "";
         },
         &H::key},
        {"teleport", "OBJ X Y Z",
         [](std::string_view n, const Args& a) -> std::string {
             if (auto e = arity(n, a, 4, 4); !e.empty()) return e;
             return floats(a, 1, 4) ? "" : "'teleport' needs OBJ X Y Z";
         },
         &H::teleport},
        {"face", "OBJ", oneArgument, &H::faceCommand},
        {"load", "SCENE",
         [](std::string_view n, const Args& a) -> std::string {
             if (auto e = arity(n, a, 1, 1); !e.empty()) return e;
             // A scene is a file of the data folder, named without its folder or extension.
             if (a[0].find_first_of("/\\") != std::string::npos || a[0].rfind('.', 0) == 0)
                 return "'load' needs a scene name, not a path: '" + a[0] + "'";
             return "";
         },
         &H::load},
        {"screenshot", "FILE.png",
         [](std::string_view n, const Args& a) -> std::string {
             if (auto e = arity(n, a, 1, 1); !e.empty()) return e;
             const std::string& f = a[0];
             // The ending may be in upper or lower case, and something must stand before it:
             // "a.PNG" passes and ".png" alone does not.
             const bool png = f.size() > 4 && std::equal(f.end() - 4, f.end(), ".png", [](char x, char y) {
                                  return std::tolower(static_cast<unsigned char>(x)) == y;
                              });
             return png ? "" : "'screenshot' writes PNG files: name it FILE.png, got '" + f + "'";
         },
         &H::screenshot},
    };
    return table;
}

const ScriptHarness::Command* ScriptHarness::findCommand(std::string_view name) {
    for (const Command& c : commands())
        if (name == c.name) return &c;
    return nullptr;
}

// The hooks are collected once, when the harness is made.
ScriptHarness::ScriptHarness(Engine& engine, std::ostream& out)
    : engine_(engine), out_(out), hooks_(harnessHooks(engine)) {
    // With a fixed rate the script advances by exactly that step, for example 1/60 s at 60 frames
    // per second. A rate of zero or less leaves the step at its initial value.
    step_ = engine.config().fixedFps > 0 ? 1.0f / engine.config().fixedFps : step_;
}

// std::endl flushes after each message, so the lines written so far are visible even if the
// program ends abruptly in a later command.
void ScriptHarness::say(const std::string& line) { out_ << "[script] " << escapeForOutput(line) << std::endl; }

int ScriptHarness::runFile(const std::string& path) {
    const ScriptSource source = readScriptSource(path);
    if (!source.ok()) {
        // A script that cannot be read ends here with its message alone, without the line of
        // totals that run() prints.
        say(source.error);
        return kScriptError;
    }
    return run(source.text);
}

int ScriptHarness::run(std::string_view text) {
    const ScriptParse parsed = parseScript(text);
    int code = kPassed;
    if (!parsed.ok()) {
        say(parsed.error);
        code = kScriptError;
    } else {
        for (const ScriptCommand& c : parsed.commands) {
            // A failed expectation does not throw, so the loop goes on to the next command. An
            // exception stops the script, and its message gets the line number of the command that
            // caused it. findCommand() cannot return null here, because parseScript() has already
            // looked up the same name.
            try {
                (this->*findCommand(c.name)->run)(c);
            } catch (const std::exception& e) {
                say("line " + std::to_string(c.line) + ": " + e.what());
                code = kScriptError;
                break;
            }
        }
    }
    say(std::to_string(passed_) + " passed, " + std::to_string(failed_) + " failed");
    // A script error outranks failed expectations: with two failures and then an unknown object,
    // the result is kScriptError.
    if (code == kScriptError) return code;
    return failed_ > 0 ? kFailed : kPassed;
}

// Time passes in a script only through this method. The observer runs after each frame, so it sees
// the finished state of that frame.
void ScriptHarness::frames(long long n) {
    for (long long i = 0; i < n; ++i) {
        engine_.frame(step_);
        if (observer_) observer_();
    }
}

// Accepts three forms: @Class#N for the Nth object carrying a component of that class, a plain
// name, and a path with slashes. Quotes protect blanks, dots and slashes in a name. It returns
// null with `error` set, and object() is the variant that throws instead.
SceneObject* ScriptHarness::findObject(const std::string& designator, std::string& error) {
    SceneManager& sm = engine_.scenes();
    if (designator.empty()) {
        error = "missing object name";
        return nullptr;
    }
    if (designator[0] == '@') {
        std::string cls = designator.substr(1);
        long long index = 0;
        if (auto hash = cls.find('#'); hash != std::string::npos) {
            if (!toInt(cls.substr(hash + 1), index) || index < 0) {
                error = "bad index in '" + designator + "' (use @Class#N, N from 0)";
                return nullptr;
            }
            cls = cls.substr(0, hash);
        }
        // A misspelt class gets its own message, so that it is not mistaken for a class no object
        // carries at the moment.
        if (!TypeRegistry::instance().find(cls)) {
            error = "unknown class '" + cls + "'";
            return nullptr;
        }
        long long seen = 0;
        for (SceneObject* o : sm.allObjects()) {
            if (o->destroyPending()) continue;
            // An object counts once however many matching components it has, and derived classes
            // match through isA. For @Door#1 the first match raises `seen` from 0 to 1, and the
            // second is returned because 1 equals the index.
            bool has = false;
            for (auto& c : o->components())
                if (!c->destroyed() && c->type().isA(cls)) has = true;
            if (has && seen++ == index) return o;
        }
        error = "no object carries a " + cls + (index ? " (wanted #" + std::to_string(index) + ", found " +
                                                           std::to_string(seen) + ")" : "");
        return nullptr;
    }
    // Segments split by "/" outside quotes, each unquoted.
    std::vector<std::string> segs{""};
    bool quoted = false;
    for (char ch : designator) {
        if (ch == '"') quoted = !quoted;
        else if (ch == '/' && !quoted) segs.emplace_back();
        else segs.back() += ch;
    }
    // An empty segment comes from a leading, trailing or doubled slash, or from empty quotes.
    for (auto& s : segs)
        if (s.empty()) {
            error = "bad object name '" + designator + "'";
            return nullptr;
        }
    SceneObject* o = nullptr;
    if (segs.size() == 1) {
        o = sm.find(segs[0], true);
    } else {
        std::string path;
        for (size_t i = 0; i < segs.size(); ++i) path += (i ? "/" : "") + segs[i];
        o = sm.findPath(path);
    }
    // An object waiting to be destroyed is treated as already gone, in line with the class search
    // above.
    if (!o || o->destroyPending()) {
        error = "no object '" + designator + "'";
        return nullptr;
    }
    return o;
}

SceneObject& ScriptHarness::object(const std::string& designator) {
    std::string err;
    SceneObject* o = findObject(designator, err);
    if (!o) throw ScriptError(err);
    return *o;
}

// Turns a name into a getter and, where writing is possible, a setter. The order decides
// conflicts: a registered global wins over settings, and both win over an object of the same name.
// Nothing is read or written yet, but a name that does not resolve throws here.
ScriptHarness::Access ScriptHarness::access(const std::string& x) {
    Engine& e = engine_;
    if (const ScriptGlobals::Entry* g = ScriptGlobals::find(x)) {
        Access a;
        // The entry is held by pointer and not copied, so the closures rely on the global staying
        // registered. read() and write() use them at once.
        a.get = [g, &e] { return g->get(e); };
        if (g->set) a.set = [g, &e](const Json& v) { g->set(e, v); };
        return a;
    }
    if (x.rfind("prefs.", 0) == 0) {
        const std::string key = x.substr(6);
        if (key.empty()) throw ScriptError("'prefs.' needs a key");
        return {[&e, key] { return Json(e.prefs().getInt(key, 0)); },
                [&e, key](const Json& v) {
                    // A value that does not fit is refused before anything is stored. write() adds
                    // the name and the value to this message.
                    const auto i = Prefs::storedInt(v);
                    if (!i) throw FieldError("settings hold integers from -2147483648 to 2147483647");
                    e.prefs().setInt(key, *i);
                }};
    }
    const size_t dot = objectPartEnd(x);
    const std::string objPart = x.substr(0, dot);
    const std::string member = dot == std::string::npos ? "" : x.substr(dot + 1);
    // Whether the object is there at all: a destroyed one is not, and naming it is no error here.
    if (member == "exists") {
        // The search runs when the value is read, and its error text is dropped, so a missing
        // object gives false instead of ending the script.
        return {[this, objPart] {
                    std::string unused;
                    return Json(findObject(objPart, unused) != nullptr);
                },
                nullptr};
    }
    std::string err;
    SceneObject* found = findObject(objPart, err);
    if (!found) {
        // For a mistyped global such as time.scael, "unknown name" is more helpful than a
        // complaint that there is no object called time.
        static const char* prefixes[] = {"time", "scene", "audio", "render", "input", "ads"};
        for (const char* p : prefixes)
            if (objPart == p) throw ScriptError("unknown name '" + x + "'");
        throw ScriptError(err);
    }
    if (member.empty()) throw ScriptError("'" + x + "' names an object, not a value (add .active, .position, ...)");
    // One component of a vector: OBJ.position.y, OBJ.Component.field.x.
    const size_t last = member.rfind('.');
    const std::string tail = last == std::string::npos ? "" : member.substr(last + 1);
    const size_t axis = tail == "x" ? 0 : tail == "y" ? 1 : tail == "z" ? 2 : tail == "w" ? 3 : std::string::npos;
    const size_t dots = static_cast<size_t>(std::count(member.begin(), member.end(), '.'));
    // Two shapes name a part of a vector: position.y, with one dot after a built-in member, and
    // Component.field.y, with two dots. Component.x has one dot but no built-in member in front,
    // so it is left to objectMember() as a field named x.
    if (axis != std::string::npos && (dots == 2 || (dots == 1 && isObjectMember(member.substr(0, last))))) {
        const Access whole = objectMember(*found, x.substr(0, x.size() - tail.size() - 1), member.substr(0, last));
        // Guards both reading and writing: the value must be a list that is long enough, with a
        // number at that place. Asking for .z of a two-element vector ends in a message instead of
        // an index out of range.
        auto part = [x, axis](const Json& v) {
            if (!v.is_array() || v.size() <= axis || !v[axis].is_number())
                throw ScriptError("'" + x + "': " + formatScriptValue(v) + " has no ." + "xyzw"[axis]);
        };
        Access a;
        a.get = [whole, part, axis] {
            const Json v = whole.get();
            part(v);
            return v[axis];
        };
        if (whole.set)
            a.set = [whole, part, axis](const Json& c) {
                // The setter takes the whole vector, so the current one is read first and a single
                // element is replaced. Setting position.y to 5 on [1, 2, 3] writes back [1, 5, 3].
                Json v = whole.get();
                part(v);
                v[axis] = c;
                whole.set(v);
            };
        return a;
    }
    return objectMember(*found, x, member);
}

// Resolves one whole member, either a built-in of the object or a field of a component, with `x`
// serving for messages. Built-in members are tried first, so a component class cannot take over
// one of their names.
ScriptHarness::Access ScriptHarness::objectMember(SceneObject& found, const std::string& x, const std::string& member) {
    if (const size_t dot = member.find('.'); dot != std::string::npos && isObjectMember(member.substr(0, dot)))
        throw ScriptError("'" + x + "': " + member.substr(0, dot) + " has no part '" + member.substr(dot + 1) +
                          "' (vectors have .x, .y and .z)");
    // The closures hold a Ref and not a bare pointer, so use after the object was destroyed ends
    // in a message and not in a read of freed memory.
    Ref<SceneObject> ref(&found);
    auto obj = [ref, x]() -> SceneObject& {
        SceneObject* o = ref.get();
        if (!o) throw ScriptError("'" + x + "': the object is gone");
        return *o;
    };
    if (member == "active")
        return {[obj] { return Json(obj().activeSelf()); }, [obj](const Json& v) { obj().setActive(jsonToBool(v)); }};
    if (member == "activeInHierarchy") return {[obj] { return Json(obj().activeInHierarchy()); }, nullptr};
    // The names of the children still there (one being destroyed this frame is left out).
    if (member == "children")
        return {[obj] {
                    Json names = Json::array();
                    for (const Transform* ch : obj().transform().children())
                        if (!ch->object().destroyPending()) names.push_back(ch->object().name());
                    return names;
                },
                nullptr};
    if (member == "name")
        return {[obj] { return Json(obj().name()); },
                [obj](const Json& v) {
                    if (!v.is_string()) throw FieldError("expected a string");
                    obj().setName(v.get<std::string>());
                }};
    if (member == "tag")
        return {[obj] { return Json(obj().tag()); },
                [obj](const Json& v) {
                    if (!v.is_string()) throw FieldError("expected a string");
                    obj().setTag(v.get<std::string>());
                }};
    if (member == "layer")
        return {[obj] { return Json(obj().layer()); },
                [obj](const Json& v) {
                    const int l = jsonToInt(v);
                    if (l < 0 || l > 31) throw FieldError("layers are 0..31");
                    obj().setLayer(l);
                }};
    using V3 = FieldTraits<Vector3>;
    if (member == "position")
        return {[obj] { return V3::toJson(obj().transform().position()); },
                [obj](const Json& v) { obj().transform().setPosition(jsonToVector3(v)); }};
    if (member == "localPosition")
        return {[obj] { return V3::toJson(obj().transform().localPosition()); },
                [obj](const Json& v) { obj().transform().setLocalPosition(jsonToVector3(v)); }};
    if (member == "euler")
        return {[obj] { return V3::toJson(obj().transform().eulerAngles()); },
                [obj](const Json& v) { obj().transform().setEulerAngles(jsonToVector3(v)); }};
    if (member == "localEuler")
        return {[obj] { return V3::toJson(obj().transform().localEulerAngles()); },
                [obj](const Json& v) { obj().transform().setLocalEulerAngles(jsonToVector3(v)); }};
    if (member == "scale")
        return {[obj] { return V3::toJson(obj().transform().localScale()); },
                [obj](const Json& v) { obj().transform().setLocalScale(jsonToVector3(v)); }};

    const size_t dot2 = member.find('.');
    const std::string compName = member.substr(0, dot2);
    // Without a second dot there is no field to read. The message depends on whether the word is
    // at least a known component class.
    if (dot2 == std::string::npos) {
        if (TypeRegistry::instance().find(compName))
            throw ScriptError("'" + x + "' names a component, not a value (add .field)");
        throw ScriptError("'" + x + "': objects have no '" + member + "'");
    }
    const std::string fieldName = member.substr(dot2 + 1);
    const TypeInfo* type = TypeRegistry::instance().find(compName);
    if (!type) throw ScriptError("unknown component class '" + compName + "' in '" + x + "'");
    Component* comp = found.getComponent(compName);
    if (!comp) throw ScriptError("object '" + found.path() + "' has no " + compName);
    Ref<Component> cref(comp);
    auto component = [cref, x]() -> Component& {
        Component* c = cref.get();
        if (!c) throw ScriptError("'" + x + "': the component is gone");
        return *c;
    };
    // Handled before the registered fields, so a field named "enabled" in a component would not be
    // reached from a script.
    if (fieldName == "enabled")
        return {[component] { return Json(component().enabled()); },
                [component](const Json& v) { component().setEnabled(jsonToBool(v)); }};
    const FieldInfo* f = comp->type().field(fieldName);
    if (!f) throw ScriptError(comp->typeName() + " has no field '" + fieldName + "' (in '" + x + "')");
    Access a;
    a.get = [component, f] { return f->get(component()); };
    // A field without a setter leaves the Access without one, and write() then reports it as
    // read-only.
    if (f->set) {
        a.set = [this, component, f](const Json& v) {
            FieldContext ctx;
            ctx.engine = &engine_;
            // Lets a field that refers to another object accept the same designators as the script
            // itself, @Class#N included. References stored by id are looked up through the scene
            // manager.
            ctx.resolve = [this](const std::string& path, std::string& err) { return findObject(path, err); };
            ctx.byId = [this](uint64_t id) { return engine_.scenes().findById(id); };
            f->set(component(), v, ctx);
        };
    }
    return a;
}

Json ScriptHarness::read(const std::string& x) {
    Access a = access(x);
    return a.get();
}

void ScriptHarness::write(const std::string& x, const Json& value) {
    Access a = access(x);
    if (!a.set) throw ScriptError("'" + x + "' is read-only");
    // A FieldError knows what was wrong with the value but not which name it was meant for, so
    // both are joined here. Other exceptions pass through to run() unchanged.
    try {
        a.set(value);
    } catch (const FieldError& e) {
        throw ScriptError("cannot set '" + x + "' to " + formatScriptValue(value) + ": " + e.what());
    }
}

void ScriptHarness::expect(const ScriptCommand& c) {
    const std::string& x = c.args[0];
    const std::string& op = c.args[1];
    // The value is what follows the operator on the line.
    const std::string afterName = trim(c.rest.substr(x.size()));
    // Taking the rest of the line allows values of several words. For `expect A.position == 1 2
    // 3`, the text after the name is `== 1 2 3`, and cutting the operator's two characters leaves
    // the list 1 2 3.
    const Json expected = parseScriptValue(afterName.substr(op.size()));
    const Json actual = plain(read(x));
    const std::string why = compareValues(actual, op, expected);
    const std::string what = x + " " + op + " " + formatScriptValue(expected);
    if (why.empty()) {
        ++passed_;
        say("ok line " + std::to_string(c.line) + ": " + what);
    } else {
        // Counted but not thrown, so one run can report several failures.
        ++failed_;
        std::string line = "FAIL line " + std::to_string(c.line) + ": expected " + what + ", got " +
                           formatScriptValue(actual);
        if (why != "no") line += " (" + why + ")";
        say(line);
    }
}

void ScriptHarness::tapAt(Vector2 p) {
    engine_.input().touchDown(kTapFinger, p);
    // The finger stays down for one full frame, so the game can see the press before the release.
    frames(1);
    engine_.input().touchUp(kTapFinger, p);  // reported as ended in the next frame
}

// Turns the player so that it looks at the target's position. The angles are measured from the
// head when there is one, otherwise from the body. The body takes the yaw alone and stays upright,
// while the head takes yaw and pitch.
void ScriptHarness::face(SceneObject& target) {
    SceneManager& sm = engine_.scenes();
    if (hooks_.player.empty()) throw ScriptError("'face' is not available yet");  // the game names no player
    SceneObject* player = sm.find(hooks_.player, true);
    if (!player) throw ScriptError("'face' needs an object named '" + hooks_.player + "'");
    // A head that is not named, or not found, is no error: the eye point is then the body's
    // position.
    SceneObject* head = hooks_.playerHead.empty() ? nullptr : sm.find(hooks_.playerHead, true);
    const Vector3 eye = head ? head->transform().position() : player->transform().position();
    const Vector3 d = target.transform().position() - eye;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    if (flat < 1e-6f && std::fabs(d.y) < 1e-6f) return;  // standing on it: any way is facing it
    // Yaw is 0 towards +z and 90 towards +x, hence x before z in atan2. For a target straight
    // above or below, the horizontal direction is undefined, so the body keeps its present yaw.
    const float yaw = wrapDegrees(flat < 1e-6f ? player->transform().eulerAngles().y : std::atan2(d.x, d.z) * kRadToDeg);
    // Positive pitch looks down.
    const float pitch = wrapDegrees(-std::atan2(d.y, flat) * kRadToDeg);
    // The body is turned first. If the head is attached to it, turning the body afterwards would
    // turn the head away again.
    player->transform().setRotation(Quaternion::euler(0, yaw, 0));
    if (head && head != player) head->transform().setRotation(Quaternion::euler(pitch, yaw, 0));
    if (hooks_.faced) hooks_.faced(engine_, yaw, pitch);
}

// The commands, in the order of the table.

void ScriptHarness::wait(const ScriptCommand& c) {
    double s = 0;
    toNumber(c.args[0], s);
    // Time is rounded up to whole frames, so 0.02 s at 60 frames per second takes two. The small
    // allowance absorbs the rounding of a float step: at 50 frames per second one second comes to
    // about 50.000001 steps, which would otherwise become 51 frames. A wait of 0 runs none.
    frames(static_cast<long long>(std::ceil(s / step_ - 1e-4)));
}

void ScriptHarness::frameCount(const ScriptCommand& c) {
    long long k = 0;
    toInt(c.args[0], k);
    frames(k);
}

void ScriptHarness::get(const ScriptCommand& c) {
    // The value is read before the message is put together, so a bad name gives an error and no
    // half-finished output.
    const Json v = read(c.args[0]);
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", engine_.time().time);
    say(std::string("t=") + t + " " + c.args[0] + " = " + formatScriptValue(v));
}

void ScriptHarness::set(const ScriptCommand& c) { write(c.args[0], parseScriptValue(c.rest.substr(c.args[0].size()))); }

void ScriptHarness::call(const ScriptCommand& c) {
    const std::string& x = c.args[0];
    const size_t split = objectPartEnd(x);
    const std::string member = split == std::string::npos ? "" : x.substr(split + 1);
    const size_t opDot = member.find('.');
    // Exactly one dot is required after the object part: Component.operation, with nothing further
    // behind it.
    if (opDot == std::string::npos || member.find('.', opDot + 1) != std::string::npos)
        throw ScriptError("'call' needs OBJ.Component.operation, got '" + x + "'");
    const std::string compName = member.substr(0, opDot);
    const std::string opName = member.substr(opDot + 1);
    SceneObject& o = object(x.substr(0, split));
    if (!TypeRegistry::instance().find(compName)) throw ScriptError("unknown component class '" + compName + "'");
    Component* comp = o.getComponent(compName);
    if (!comp) throw ScriptError("object '" + o.path() + "' has no " + compName);
    const OperationInfo* op = comp->type().operation(opName);
    if (!op) throw ScriptError(comp->typeName() + " has no operation '" + opName + "'");
    Json arg;
    const std::string argText = trim(c.rest.substr(x.size()));
    if (op->arg != ArgKind::None) {
        if (argText.empty()) throw ScriptError("'" + x + "' needs an argument");
        arg = parseScriptValue(argText);
        // An operation that wants text gets the words as written when they parsed as something
        // else. The argument 12 becomes the string "12", and 1 2 3 stays "1 2 3" instead of
        // turning into a list.
        if (op->arg == ArgKind::String && !arg.is_string()) arg = argText;
    } else if (!argText.empty()) {
        throw ScriptError("'" + x + "' takes no argument");
    }
    try {
        op->call(*comp, arg);
    } catch (const FieldError& e) {
        throw ScriptError("'" + x + "': bad argument " + formatScriptValue(arg) + ": " + e.what());
    }
}

void ScriptHarness::tap(const ScriptCommand& c) { tapAt({number(c.args[0]), number(c.args[1])}); }

void ScriptHarness::tapObject(const ScriptCommand& c) {
    if (!hooks_.screenPoint) throw ScriptError("'tap-object' is not available yet");
    SceneObject& o = object(c.args[0]);
    // The point is taken once, before the tap. If the object moves during the frame in which the
    // finger is down, the tap stays where it was.
    auto p = hooks_.screenPoint(engine_, o);
    if (!p) throw ScriptError("'" + c.args[0] + "' is not on the screen");
    tapAt(*p);
}

// Passes the event on without running a frame, so several fingers can change together before the
// next wait or frames command. Lifting the finger is left to the script.
void ScriptHarness::touch(const ScriptCommand& c) {
    const auto& a = c.args;
    long long id = 0;
    toInt(a[1], id);
    const Vector2 p{number(a[2]), number(a[3])};
    if (a[0] == "down") engine_.input().touchDown(static_cast<int>(id), p);
    else if (a[0] == "move") engine_.input().touchMove(static_cast<int>(id), p);
    else engine_.input().touchUp(static_cast<int>(id), p);
}

void ScriptHarness::press(const ScriptCommand& c) {
    if (!hooks_.press) throw ScriptError("'press' is not available yet");
    std::string err;
    if (!hooks_.press(engine_, object(c.args[0]), err)) throw ScriptError("cannot press '" + c.args[0] + "': " + err);
}

void ScriptHarness::stick(const ScriptCommand& c) {
    const bool release = c.args[0] == "release";
    // Only the hook for the requested form is needed, so releasing does not depend on the one for
    // holding. The check matters because calling an empty std::function throws an exception
    // without a useful message.
    if (release ? !hooks_.stickRelease : !hooks_.stick) throw ScriptError("'stick' is not available yet");
    if (release) hooks_.stickRelease(engine_);
    else hooks_.stick(engine_, {number(c.args[0]), number(c.args[1])});
}

void ScriptHarness::look(const ScriptCommand& c) {
    const bool release = c.args[0] == "release";
    if (release ? !hooks_.lookRelease : !hooks_.look) throw ScriptError("'look' is not available yet");
    if (release) hooks_.lookRelease(engine_);
    else hooks_.look(engine_, {number(c.args[0]), number(c.args[1])});
}

void ScriptHarness::key(const ScriptCommand& c) {
    const auto& a = c.args;
    if (a.size() == 1) {
        engine_.input().keyDown(a[0]);
        // The short form holds the key for one frame. After the "down" form it stays pressed until
        // the script sends "up" for the same name.
        frames(1);
        engine_.input().keyUp(a[0]);
    } else if (a[0] == "down") {
        engine_.input().keyDown(a[1]);
    } else {
        engine_.input().keyUp(a[1]);
    }
}

void ScriptHarness::teleport(const ScriptCommand& c) {
    SceneObject& o = object(c.args[0]);
    const Vector3 p{number(c.args[1]), number(c.args[2]), number(c.args[3])};
    o.transform().setPosition(p);
    // Told after the transform has changed, so the hook finds the object at its new place and can
    // bring a separately kept body into line.
    if (hooks_.teleported) hooks_.teleported(engine_, o, p);
}

void ScriptHarness::faceCommand(const ScriptCommand& c) { face(object(c.args[0])); }

void ScriptHarness::load(const ScriptCommand& c) {
    std::string name = c.args[0];
    // Tokens keep their quotes, so they are removed here to get the plain scene name.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    if (!engine_.scenes().loadNow(name)) throw ScriptError("scene '" + name + "' could not be loaded");
}

void ScriptHarness::screenshot(const ScriptCommand& c) {
    if (!hooks_.screenshot) throw ScriptError("'screenshot' is not available yet");
    std::string err;
    // No frame is run first, so a script that has just changed something needs a frames or wait
    // command before the picture can show it.
    if (!hooks_.screenshot(engine_, c.args[0], err)) throw ScriptError("screenshot '" + c.args[0] + "' failed: " + err);
}
}  // namespace hex
