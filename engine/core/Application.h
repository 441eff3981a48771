#pragma once
#include <string>
#include <vector>

namespace hex {

class Log;

/// The program as the game sees it: quitting, outward links, the screen and frame-rate settings.
class Application {
public:
    Application(Log& log, bool openLinks) : log_(log), openLinks_(openLinks) {}

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Opens an http or https address in the browser, started without a shell; anything else is
    /// refused with a log line. False when refused or when it could not be started.
    bool openURL(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return opened_; }
    static bool isSafeUrl(const std::string& url);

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
    Log& log_;
    bool openLinks_;
    bool quitRequested_ = false;
    std::vector<std::string> opened_;
};

}  // namespace hex
