/*
 * Sends each line, prefix first, to whichever of three places are set: a caller's vector, standard
 * output and a file the Log owns. Both streams are flushed after every line, so the output keeps
 * up if the program dies.
 */
#include "engine/core/Log.h"

namespace hex {

Log::~Log() {
    if (file_) std::fclose(file_);
}

bool Log::openFile(const std::string& path) {
    // Opening again replaces the earlier file. After a failure file_ is null and write simply
    // skips it.
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        std::fprintf(stderr, "hexhouse: cannot open log file %s\n", path.c_str());
        return false;
    }
    return true;
}

void Log::write(std::string_view prefix, std::string_view line) {
    if (copy_) copy_->push_back(std::string(prefix).append(line));
    if (echo_) {
        std::fwrite(prefix.data(), 1, prefix.size(), stdout);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (file_) {
        std::fwrite(prefix.data(), 1, prefix.size(), file_);
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fputc('\n', file_);
        std::fflush(file_);
    }
}

void Log::info(std::string_view line) { write("", line); }
void Log::warn(std::string_view line) {
    ++problems_;
    write("warning: ", line);
}
void Log::error(std::string_view line) {
    ++problems_;
    write("error: ", line);
}

}  // namespace hex
