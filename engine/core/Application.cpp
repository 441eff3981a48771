/*
 * Decides whether a web address may be opened and, if so, hands it to xdg-open. openLink picks one
 * of the build's links and openURL accepts only an exact match with one; both end in open, which
 * checks the address with urlProblem, drops quick repeats, records it and then either logs it or
 * spawns a process. The process ids gather in openers_ until reapOpeners collects those that have
 * finished.
 */
#include "engine/core/Application.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "engine/core/Log.h"

// POSIX leaves this declaration to the program; posix_spawnp needs it to give the child our
// environment.
extern char** environ;

#ifndef HEXHOUSE_LINK_HOMEPAGE
#define HEXHOUSE_LINK_HOMEPAGE ""
#endif
#ifndef HEXHOUSE_LINK_DEVELOPER_PAGE
#define HEXHOUSE_LINK_DEVELOPER_PAGE ""
#endif
#ifndef HEXHOUSE_LINK_GAME_PAGE
#define HEXHOUSE_LINK_GAME_PAGE ""
#endif

namespace hex {

namespace {

const char* linkName(Application::Link l) {
    switch (l) {
        case Application::Link::MakerWebPage: return "the maker's web page";
        case Application::Link::MakerStorePage: return "the maker's page in the app store";
        case Application::Link::GameStorePage: return "the game's page in the app store";
    }
    return "a link";
}

bool allDigits(const std::string& s) {
    // Without this an empty string would pass, and the port check would hand it to std::stoi,
    // which throws.
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

Application::Links Application::Links::ofThisBuild() {
    return {HEXHOUSE_LINK_HOMEPAGE, HEXHOUSE_LINK_DEVELOPER_PAGE, HEXHOUSE_LINK_GAME_PAGE};
}

const std::string& Application::Links::address(Link l) const {
    switch (l) {
        case Link::MakerWebPage: return makerWebPage;
        case Link::MakerStorePage: return makerStorePage;
        case Link::GameStorePage: return gameStorePage;
    }
    return makerWebPage;
}

Application::Application(Log& log, bool openLinks, Links links)
    : log_(log), openLinks_(openLinks), links_(std::move(links)) {}

// Collects only openers that have already finished; one still running is not waited for.
Application::~Application() { reapOpeners(); }

std::string Application::urlProblem(const std::string& url) {
    const bool https = url.rfind("https://", 0) == 0;
    if (!https && url.rfind("http://", 0) != 0) return "not an http or https address";
    if (url.size() > 2048) return "longer than 2048 characters";
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f || c == '\\' || c == '"' || c == '<' || c == '>' || c == '`')
            return "characters that do not belong in an address";
    const std::string rest = url.substr(https ? 8 : 7);
    const std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty()) return "no host";
    if (authority.find('@') != std::string::npos) return "a user name or password";
    std::string host = authority;
    // A bracketed IPv6 address has colons of its own, so it skips the port split and is refused as
    // an IP address below.
    if (const size_t colon = authority.rfind(':'); colon != std::string::npos && authority[0] != '[') {
        const std::string port = authority.substr(colon + 1);
        // The order matters: std::stoi runs only on one to five digits, so it can neither fail to
        // parse nor overflow.
        if (!allDigits(port) || port.size() > 5 || std::stoi(port) < 1 || std::stoi(port) > 65535) return "a bad port";
        host = authority.substr(0, colon);
    }
    if (host.front() == '[') return "an IP address, not a host name";
    std::string lower;
    for (char c : host) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Host names only: dotted labels of letters, digits and hyphens. An address in numbers (127.0.0.1,
    // 2130706433, 0x7f.1) may point anywhere, the loopback and private ranges included.
    std::vector<std::string> labels{""};
    for (char c : lower) {
        if (c == '.') labels.emplace_back();
        else if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') labels.back() += c;
        else return "a host that is no name";
    }
    if (labels.size() < 2) return "a host without a domain";
    for (const std::string& l : labels)
        if (l.empty() || l.size() > 63 || l.front() == '-' || l.back() == '-') return "a host that is no name";
    const std::string& top = labels.back();
    if (allDigits(top) || top.rfind("0x", 0) == 0) return "an IP address, not a host name";
    if (top == "localhost" || top == "local" || top == "internal" || top == "lan" || top == "home")
        return "a host of the local network";
    return "";
}

bool Application::openLink(Link link) {
    const std::string& url = links_.address(link);
    if (url.empty()) {
        log_.warn(std::string("no address for ") + linkName(link) + " in this build");
        return false;
    }
    return open(url);
}

bool Application::openURL(const std::string& url) {
    // Links left out of the build are skipped, or an empty url would match one of them.
    for (Link l : {Link::MakerWebPage, Link::MakerStorePage, Link::GameStorePage})
        if (!links_.address(l).empty() && links_.address(l) == url) return open(url);
    log_.warn("refused to open an address that is none of the game's links");
    return false;
}

bool Application::open(const std::string& url) {
    if (const std::string why = urlProblem(url); !why.empty()) {
        log_.warn("refused to open " + url + ": " + why);
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    // Only the latest address is compared, and a dropped repeat does not move lastOpened_. Repeats
    // 0.5 s and 1.9 s after an open return true and do nothing; one at 2.0 s goes through.
    if (url == lastUrl_ && std::chrono::duration<double>(now - lastOpened_).count() < kReopenSeconds) return true;
    lastUrl_ = url;
    lastOpened_ = now;
    opened_.push_back(url);
    if (!openLinks_) {
        log_.info("link (not opened in this run): " + url);
        return true;
    }
    log_.info("opening " + url);
    reapOpeners();
    // Started straight, no shell in between; its input is nothing of ours.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    // The result is an error number, not -1 with errno. Zero means that a process was started, not
    // that a page was shown.
    const int err = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) {
        log_.warn("could not start a browser for " + url);
        return false;
    }
    openers_.push_back(pid);
    return true;
}

void Application::reapOpeners() {
    std::vector<pid_t> running;
    // With WNOHANG, 0 means still running, so that pid is kept. A finished child gives its pid and
    // an error gives -1; both leave the list.
    for (pid_t pid : openers_)
        if (waitpid(pid, nullptr, WNOHANG) == 0) running.push_back(pid);
    openers_ = std::move(running);
}

}  // namespace hex
