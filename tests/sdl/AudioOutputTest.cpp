#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/console/Console.h"
#include "app/console/ConsoleApp.h"
#include "app/host/GameHost.h"
#include "platform/StoreTempDir.h"
#include "platform/sdl/SdlPlatform.h"

using namespace engine;

namespace {

// What the game sends to the sound card, heard through SDL's disk driver (signed 16-bit
// stereo at 44.1 kHz written to a file as it is mixed, in real time): a scripted session
// with the music, the background, the moments' effects and the settings' mute.
class AudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        out = dir.File("mix.raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        AppOptions o;
        o.memoryStore = true;
        o.seed = 3;
        host = std::make_unique<GameHost>(o);
        SdlOptions sdl;
        sdl.window = false;
        sdl.interactive = false;
        sdl.audio = true;
        ASSERT_TRUE(host->OpenWindow(sdl));
        RegisterAllCommands(console, *host);
        host->Boot();
    }
    void TearDown() override {
        host.reset();
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_AUDIODRIVER");
    }

    void Run(const std::string& line) {
        for (const std::string& answer : console.Execute(line))
            EXPECT_EQ(answer.rfind("error:", 0), std::string::npos) << line << ": " << answer;
    }
    // Frames at the pace of the real clock, while the mixer writes.
    void Play(double seconds) {
        Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
        while (SDL_GetTicks64() < end) {
            host->Platform().Step();
            SDL_Delay(15);
        }
    }
    std::uintmax_t Written() const {
        std::error_code ec;
        auto size = std::filesystem::file_size(out, ec);
        return ec ? 0 : size;
    }
    // The loudest sample written between two offsets, as a fraction of full scale.
    float PeakBetween(std::uintmax_t from, std::uintmax_t to) const {
        std::ifstream in(out, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<std::int16_t> s((to - from) / 2);
        in.read(reinterpret_cast<char*>(s.data()), static_cast<std::streamsize>(s.size() * 2));
        s.resize(static_cast<std::size_t>(in.gcount()) / 2);
        int most = 0;
        for (std::int16_t v : s) most = std::max(most, std::abs(static_cast<int>(v)));
        return static_cast<float>(most) / 32768.0f;
    }
    // The peak of what one command makes heard within `seconds`.
    float Heard(const std::string& line, double seconds = 0.3) {
        Play(0.05);
        std::uintmax_t from = Written();
        Run(line);
        Play(seconds);
        return PeakBetween(from, Written());
    }

    // The peak of what follows a command once the sound written before it has drained (the
    // device and the file buffer hold a few hundredths of a second).
    float After(const std::string& line, double seconds) {
        Run(line);
        Play(0.15);
        std::uintmax_t from = Written();
        Play(seconds);
        return PeakBetween(from, Written());
    }

    StoreTempDir dir;
    std::string out;
    std::unique_ptr<GameHost> host;
    Console console;
};

TEST_F(AudioOutputTest, MusicAfterLoadingPausedInTheBackgroundEveryMomentHeardNoClippingMuteSilent) {
    if (!host->Window() || !host->Window()->Ok()) GTEST_SKIP() << "SDL gave no offscreen renderer";
    Run("store-set GUIDE_ID int 3");
    Run("store-set FLOOR_LEVEL_1_1 int 2");
    Run("store-set FLOOR_CARD_ID_1_1 int 1");
    Run("store-set Gold string 1000000");
    Run("restart");
    Run("advance 2.5");  // loading, faster than real time
    if (Written() == 0) Play(0.2);
    ASSERT_GT(Written(), 0u) << "the disk driver wrote nothing: no audio device";

    std::uintmax_t music = Written();
    Play(0.6);
    EXPECT_GT(PeakBetween(music, Written()), 0.05f) << "the music plays after loading";
    EXPECT_LT(After("focus 0", 0.3), 0.002f) << "the music holds while the game is in the background";
    Run("focus 1");

    Run("setting music off");
    Play(0.4);  // the daily gift's sound dies away
    EXPECT_LT(After("get gold", 0.25), 0.002f) << "music off and no moment: silence";
    Run("spawn-progress 24");
    Run("advance 8");  // coin on the belts, faster than real time
    Play(0.5);
    for (const char* moment : {"collect", "upgrade 1", "merge nest:0 nest:1", "open ShopWindow"}) {
        EXPECT_GT(Heard(moment, 0.25), 0.05f) << moment;
        Play(0.25);
    }

    Run("setting soundvolume 0");
    Run("close ShopWindow");
    EXPECT_LT(After("upgrade 1", 0.3), 0.002f) << "muted in the settings: silent";

    float peak = PeakBetween(0, Written());
    EXPECT_LT(peak, 1.0f) << "the mix clipped";
    RecordProperty("peak", std::to_string(peak));
    std::printf("whole-session peak %.3f of full scale (%.1f dBFS)\n", peak,
                20 * std::log10(std::max(peak, 1e-6f)));
}

}  // namespace
