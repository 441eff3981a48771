#pragma once
#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace hex {

class Log;

/// The program as the game sees it: quitting, outward links, the screen and frame-rate settings.
class Application {
public:
    /// The outward links of the menu: addresses set when the program is built (CMake cache variables
    /// HEXHOUSE_LINK_HOMEPAGE, HEXHOUSE_LINK_DEVELOPER_PAGE, HEXHOUSE_LINK_GAME_PAGE); "" leaves a link
    /// out of the build.
    enum class Link { MakerWebPage, MakerStorePage, GameStorePage };
    struct Links {
        std::string makerWebPage, makerStorePage, gameStorePage;
        static Links ofThisBuild();
        const std::string& address(Link l) const;
    };

    /// `openLinks` false (headless and scripted runs): links are logged, not opened.
    Application(Log& log, bool openLinks, Links links = Links::ofThisBuild());
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Opens one of the build's links in the browser (xdg-open, started without a shell). A link asked
    /// for again within kReopenSeconds is not opened again (a finger held on a link asks every frame).
    /// False when the link is not in this build, its address is refused, or the browser did not start.
    bool openLink(Link link);
    /// The same for an address, which must be one of the build's links: nothing else is ever opened.
    bool openURL(const std::string& url);
    /// Every address opened (or, when not opening links, logged) so far.
    const std::vector<std::string>& openedUrls() const { return opened_; }

    /// "" when `url` may be handed to the browser: http or https, a host name (no IP address, no
    /// localhost), no user name or password, printable ASCII; otherwise why not.
    static std::string urlProblem(const std::string& url);
    static bool isSafeUrl(const std::string& url) { return urlProblem(url).empty(); }
    static constexpr double kReopenSeconds = 2.0;

    // Screen and pacing (the window system reads and writes these).
    int screenWidth = 1280;
    int screenHeight = 720;
    int refreshRate = 60;
    int targetFrameRate = -1;  // -1: as fast as vertical sync allows
    int vSyncCount = 1;
    // The 3D scene is drawn at this fraction of the screen's width and height and scaled up; the
    // interface is always drawn at full size.
    float renderScale = 1;
    // In a window paced to targetFrameRate, the scene is drawn at down to half of renderScale while
    // frames run over, and back at renderScale when there is room.
    bool dynamicResolution = true;

private:
    bool open(const std::string& url);
    /// Collects the openers we started that have finished (and no other process's children).
    void reapOpeners();

    Log& log_;
    bool openLinks_;
    Links links_;
    bool quitRequested_ = false;
    std::vector<std::string> opened_;
    std::vector<pid_t> openers_;
    std::string lastUrl_;
    std::chrono::steady_clock::time_point lastOpened_{};
};

}  // namespace hex
