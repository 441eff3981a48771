// Reads the recording of a walk and checks that the steps were heard: one footfall every `interval`
// seconds between `from` and `to`, loud enough to hear, never clipped, and never cut off mid-sound.
//   wav_steps FILE INTERVAL FROM TO
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: wav_steps FILE INTERVAL FROM TO\n");
        return 2;
    }
    const double interval = std::atof(argv[2]), from = std::atof(argv[3]), to = std::atof(argv[4]);
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 44 || bytes[22] != 2) {
        std::fprintf(stderr, "wav_steps: %s is not a stereo WAV\n", argv[1]);
        return 2;
    }
    const int rate = bytes[24] | bytes[25] << 8 | bytes[26] << 16;
    std::vector<float> left;
    for (size_t i = 44; i + 3 < bytes.size(); i += 4) left.push_back(int16_t(bytes[i] | bytes[i + 1] << 8) / 32768.0f);

    int failed = 0;
    auto check = [&](bool ok, const char* what, double a, double b) {
        std::printf("%s %s: %.4f (limit %.4f)\n", ok ? "ok  " : "FAIL", what, a, b);
        failed += !ok;
    };

    // Footfalls: the level crossing a threshold after a quiet stretch (the heel and toe of one step are
    // closer together than that).
    const float threshold = 0.01f;
    const size_t quiet = size_t(0.15 * rate);
    std::vector<double> onsets;
    size_t lastLoud = 0;
    bool any = false;
    float peak = 0, edge = 0;
    for (size_t i = 0; i < left.size(); ++i) {
        const float a = std::abs(left[i]);
        peak = std::max(peak, a);
        if (a >= threshold) {
            if (!any || i - lastLoud > quiet) onsets.push_back(double(i) / rate);
            any = true;
            lastLoud = i;
        }
        // Sound meeting exact silence: what was left of it there.
        if (i > 0 && left[i] == 0 && left[i - 1] != 0 && i + 1 < left.size() && left[i + 1] == 0)
            edge = std::max(edge, std::abs(left[i - 1]));
    }
    std::vector<double> inside;
    for (double t : onsets)
        if (t >= from && t <= to) inside.push_back(t);
    const double expected = (to - from) / interval;
    check(std::abs(double(inside.size()) - expected) <= 1.0, "footfalls heard", double(inside.size()), expected);
    double worstGap = 0;
    for (size_t k = 1; k < inside.size(); ++k) worstGap = std::max(worstGap, std::abs(inside[k] - inside[k - 1] - interval));
    check(inside.size() > 1 && worstGap <= 0.035, "spacing off the head-bob by", worstGap, 0.035);
    check(peak >= 0.05f, "peak (audible)", peak, 0.05);
    check(peak < 0.98f, "peak (not clipped)", peak, 0.98);
    check(edge < 0.005f, "largest cut into silence", edge, 0.005);
    std::printf("wav_steps: %zu footfalls at", onsets.size());
    for (double t : onsets) std::printf(" %.3f", t);
    std::printf("\n");
    return failed ? 1 : 0;
}
