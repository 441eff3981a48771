#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "engine/core/Log.h"

extern char** environ;

namespace hex {

bool Application::isSafeUrl(const std::string& url) {
    const bool http = url.rfind("http://", 0) == 0;
    const bool https = url.rfind("https://", 0) == 0;
    if (!http && !https) return false;
    if (url.size() > 2048 || url.size() <= (https ? 8u : 7u)) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f) return false;  // no spaces, controls or raw non-ASCII
    return true;
}

bool Application::openURL(const std::string& url) {
    if (!isSafeUrl(url)) {
        log_.warn("refused to open address: not an http(s) address");
        return false;
    }
    opened_.push_back(url);
    log_.info("opening " + url);
    if (!openLinks_) return true;
    // Reap openers started earlier, then start this one straight, no shell in between.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        log_.warn("could not start a browser for " + url);
        return false;
    }
    return true;
}

}  // namespace hex
