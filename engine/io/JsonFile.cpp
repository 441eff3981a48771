/*
 * Turns a file or a text into a JSON value, or into one error message with a position where one is
 * known. readJsonFile opens the file, checks its kind and size on the open descriptor, reads it
 * and hands the text to parseJsonText. That runs scan first, which needs only a depth counter and
 * no recursion, and calls the library's parser only when scan passes. Failures come back as false
 * plus the error string, and the library's JSON exceptions are turned into the same form.
 */
#include "engine/io/JsonFile.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hex {

namespace {

struct Position {
    size_t line = 1, col = 1;
};

Position positionOf(std::string_view text, size_t offset) {
    Position p;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++p.line;
            p.col = 1;
        } else {
            ++p.col;
        }
    }
    return p;
}

std::string at(const std::string& name, std::string_view text, size_t offset, const std::string& what) {
    const Position p = positionOf(text, offset);
    return boundedText(name + ":" + std::to_string(p.line) + ":" + std::to_string(p.col) + ": " + what);
}

bool numberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// One pass over the text as the parser will see it (strings and comments skipped): the nesting depth
// and the numbers too large for a double. Anything else is left to the parser's own messages.
bool scan(std::string_view text, const std::string& name, std::string& error) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const size_t end = text.find("*/", i + 2);
            if (end == std::string_view::npos) return true;  // the parser names it
            i = end + 1;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) {
                error = at(name, text, i, "nested more than " + std::to_string(kMaxJsonDepth) + " deep");
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = i;
            while (end < text.size() && numberChar(text[end])) ++end;
            // A JSON integer of over 400 digits still overflows to infinity when cut to 400, since
            // a double ends near 1e308; so the cut bounds the copy without letting such a number
            // through.
            const std::string token(text.substr(i, std::min<size_t>(end - i, 400)));
            const double d = std::strtod(token.c_str(), nullptr);
            if (!std::isfinite(d)) {
                error = at(name, text, i, "number out of range: " + token);
                return false;
            }
            // Stops on the token's last character, because the loop's own ++i steps past it.
            i = end - 1;
        }
    }
    return true;
}

}  // namespace

std::string boundedText(std::string text, size_t maxChars) {
    if (text.size() > maxChars) text.replace(maxChars, std::string::npos, "...");
    return text;
}

bool parseJsonText(std::string_view text, const std::string& name, nlohmann::json& out, std::string& error) {
    if (!scan(text, name, error)) return false;
    try {
        out = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        std::string msg = e.what();
        // The library's own prefix goes, since at() puts the file name, line and column in front.
        if (auto p = msg.find("syntax error"); p != std::string::npos) msg = msg.substr(p);
        error = at(name, text, e.byte, msg);
        return false;
    } catch (const nlohmann::json::exception& e) {
        // Whatever else the library refuses (the scan should have caught it first).
        error = boundedText(name + ": " + e.what());
        return false;
    }
    return true;
}

bool readJsonFile(const std::string& path, nlohmann::json& out, std::string& error, size_t* bytes) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = boundedText("cannot open " + path + ": " + std::strerror(errno));
        return false;
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asking the descriptor and not the path makes the check hold for the very file that is read
    // below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = boundedText("cannot read " + path + ": not a regular file");
        return false;
    }
    if (static_cast<unsigned long long>(st.st_size) > kMaxJsonFileBytes) {
        error = boundedText("cannot read " + path + ": larger than " + std::to_string(kMaxJsonFileBytes >> 20) +
                            " MiB");
        return false;
    }
    std::string text;
    text.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    // A file that grows while we read is cut at the size it had; one that shrinks ends early.
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = boundedText("cannot read " + path + ": " + std::strerror(errno));
            return false;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    text.resize(got);
    // Set before parsing, so the size is known even when the text turns out to be bad JSON.
    if (bytes) *bytes = got;
    return parseJsonText(text, path, out, error);
}

}  // namespace hex
