#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace hex {

/// Plain lines to standard output, and to a file when one is given.
class Log {
public:
    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// Also write every line to `path`; false (and a line on stderr) when it cannot be opened.
    bool openFile(const std::string& path);
    void setEcho(bool toStdout) { echo_ = toStdout; }
    /// Also appends every line, prefix included, to `lines` (tests read the log this way); nullptr stops.
    void copyTo(std::vector<std::string>* lines) { copy_ = lines; }

    void info(std::string_view line);
    void warn(std::string_view line);   // "warning: ..." on the same channels
    void error(std::string_view line);  // "error: ..."

    /// Number of warning and error lines so far (tests use it).
    int problems() const { return problems_; }

private:
    void write(std::string_view prefix, std::string_view line);
    FILE* file_ = nullptr;
    bool echo_ = true;
    std::vector<std::string>* copy_ = nullptr;
    int problems_ = 0;
};

}  // namespace hex
