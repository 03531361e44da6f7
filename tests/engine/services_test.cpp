// The engine services against a small data folder the tests write themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/headless/headless.h"
#include "engine/headless/null_backends.h"
#include "engine/services.h"
#include "support/fixture_files.h"

namespace {

using engine::Error;

// Sets nothing but the data folder; the tests that need a frame limit or their own sound device
// build their context themselves.
std::unique_ptr<engine::EngineContext> HeadlessContext(const std::string& folder) {
    engine::EngineOptions options;
    options.dataFolder = folder;
    return engine::MakeHeadlessContext(options);
}

// All the services work on one context, so a test can act through a service and look at the result
// in ctx->scene. Members are initialised in the order they are declared, and the services'
// initialisers dereference ctx, so ctx must stay first. It is also destroyed last, after the
// services.
struct Services {
    explicit Services(const std::string& folder) : ctx(HeadlessContext(folder)) {}
    std::unique_ptr<engine::EngineContext> ctx;
    engine::TextureLibService TextureLib{*ctx};
    engine::MaterialLibService MaterialLib{*ctx};
    engine::SoundService Sound{*ctx};
    engine::ToolsService Tools{*ctx};
    engine::ControlService Control{*ctx};
    engine::PipelineService Pipeline{*ctx};
    engine::Interface2DService Interface2D{*ctx};
    engine::ParticleService Particle{*ctx};
};

class EngineServices : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so files that one test adds or damages
    // are not seen by another. The pictures differ in size and the sounds in sample rate, which
    // lets a test tell from the loaded data which file was read. The mixed case of "Walk.WAV" and
    // "Sounds" is needed by the path tests.
    void SetUp() override {
        data.Write("media/level4.bmp", fixture::TinyBmp(2, 2, 10, 20, 30));
        data.Write("media/kam4.bmp", fixture::TinyBmp(4, 4, 200, 0, 0));
        data.Write("Sounds/laser7.wav", fixture::TinyWav(22050, 16));
        data.Write("Sounds/zasah.wav", fixture::TinyWav(11025, 16));
        data.Write("Sounds/AU.wav", fixture::TinyWav(44100, 16));
        data.Write("Sounds/Walk.WAV", fixture::TinyWav(8000, 16));
    }
    fixture::TempFolder data;
};

TEST_F(EngineServices, NamesIgnoreCaseAndReRegisteringReplaces) {
    Services s(data.Path());
    s.TextureLib.LoadTexture("level4", "\\media\\level4.bmp", 0);
    EXPECT_EQ(s.TextureLib.Find("Level4"), s.TextureLib.Find("LEVEL4"));
    // Two failed lookups would also be equal, so the index itself is checked as well.
    EXPECT_GE(s.TextureLib.Find("Level4"), 0);

    // The same name in other case, with another file: level4.bmp is 2 pixels wide and kam4.bmp 4,
    // so the width tells which registration is in force.
    s.TextureLib.LoadTexture("LEVEL4", "\\media\\kam4.bmp", 1);
    EXPECT_EQ(s.TextureLib.Count(), 1);
    const auto& tex = s.ctx->scene.textures[s.TextureLib.Find("level4")];
    EXPECT_EQ(tex.image->width, 4) << "the second registration replaces the first";
    EXPECT_EQ(tex.flag, 1);

    s.MaterialLib.CreateMaterial("White", {255, 255, 255, 120});
    s.MaterialLib.CreateMaterial("white", {1, 2, 3, 4});
    EXPECT_EQ(s.MaterialLib.Count(), 1);
    s.MaterialLib.SelectMaterial("WHITE");
    // Red was 255 in the first material and is 1 in the second, so a 1 here means the values were
    // replaced and not just the count kept.
    EXPECT_EQ(s.ctx->scene.materials[s.MaterialLib.Find("white")].color.r, 1);
}

TEST_F(EngineServices, ATexturesPixelsWaitInItsFileButTheFileIsCheckedWhenItIsLoaded) {
    Services s(data.Path());
    s.TextureLib.LoadTexture("kam4", "\\media\\kam4.bmp", 0);
    const engine::Image& image = *s.ctx->scene.textures[s.TextureLib.Find("kam4")].image;
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 4);
    EXPECT_TRUE(image.rgba.empty()) << "the renderer reads the pixels from the file when it uploads them";
    EXPECT_EQ(image.source, data.Path() + "/media/kam4.bmp");

    std::vector<uint8_t> cut = fixture::TinyBmp(4, 4, 1, 2, 3);
    // The header still promises 4 by 4 pixels, so the damage shows only if loading compares that
    // promise with the bytes really there, even though it does not keep the pixels.
    cut.resize(cut.size() - 8);  // the last row's pixels are missing
    data.Write("media/cut.bmp", cut);
    try {
        s.TextureLib.LoadTexture("cut", "\\media\\cut.bmp", 0);
        FAIL() << "a broken file must be reported when it is loaded, not when it is first drawn";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("cut.bmp"), std::string::npos) << e.what();
    }
}

TEST_F(EngineServices, UnknownNamesAndMissingFilesAreErrorsThatNameThem) {
    Services s(data.Path());
    try {
        s.MaterialLib.SelectMaterial("nosuch");
        // FAIL records the failure and returns from the test; the handler below is reached by the
        // engine's own error.
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("\"nosuch\""), std::string::npos) << e.what();
    }
    try {
        s.TextureLib.LoadTexture("x", "\\media\\missing.bmp", 0);
        FAIL() << "no error";
    } catch (const Error& e) {
        const std::string what = e.what();
        // The message must hold both spellings: the path as the game gave it, and the place in the
        // data folder where the file was looked for.
        EXPECT_NE(what.find("\\media\\missing.bmp"), std::string::npos) << what;
        EXPECT_NE(what.find(data.Path() + "/media/missing.bmp"), std::string::npos) << what;
    }
}

TEST_F(EngineServices, GamePathsResolveInsideTheDataFolder) {
    engine::DataFolder folder(data.Path());
    const std::string walk = data.Path() + "/Sounds/Walk.WAV";
    const std::string laser = data.Path() + "/Sounds/laser7.wav";
    // The result must carry the spelling on disk, not the game's: "\\SOUNDS\\WALK.wav" becomes
    // "Sounds/Walk.WAV" below the folder. The last row goes through "english", a folder this test
    // never creates, so a name followed by ".." has to cancel out without being looked up.
    struct Case {
        const char* gamePath;
        std::string real;
    } cases[] = {
        {"\\sounds\\walk.wav", walk},
        {"\\SOUNDS\\WALK.wav", walk},
        {"\\sounds\\laser7.wav ", laser},   // trailing blank dropped
        {"/sounds/laser7.wav", laser},
        {"\\english\\..\\sounds\\laser7.wav", laser},
    };
    for (const Case& c : cases) EXPECT_EQ(folder.Resolve(c.gamePath), c.real) << c.gamePath;

    // What counts is the depth reached on the way: in the second path "media" goes one down and
    // the two ".." go two up, which ends above the folder. These throw even though other ".."
    // paths are accepted.
    for (const char* climbing : {"\\..\\secret.txt", "\\media\\..\\..\\etc\\passwd", ".."})
        EXPECT_THROW(folder.Resolve(climbing), Error) << climbing;
    // TryResolve reports a file that is not there with an empty string, where Resolve is the call
    // that throws.
    EXPECT_EQ(folder.TryResolve("\\media\\nothing.bmp"), "");
    EXPECT_EQ(folder.TryResolve("\\media"), "") << "a folder is not a file";
}

// Links inside the data folder are followed wherever they point: a player's
// own data folder made of links to other copies is a real use. Only a path
// the game spells with ".." above the folder is refused.
TEST_F(EngineServices, LinksInsideTheDataFolderAreFollowed) {
    fixture::TempFolder elsewhere;
    elsewhere.Write("far/fx.wav", fixture::TinyWav(22050, 10));
    // The target lies in a second temporary folder, outside the data folder, so a check on the
    // target's real location would refuse it.
    std::filesystem::create_symlink(elsewhere.Path() + "/far", data.Path() + "/linked");
    engine::DataFolder folder(data.Path());
    // The returned path goes through the link's name and is not replaced by the link's target.
    // Case is ignored for a link's name as well.
    EXPECT_EQ(folder.Resolve("\\LINKED\\fx.wav"), data.Path() + "/linked/fx.wav");
    Services s(data.Path());
    s.Sound.LoadSound("fx", "\\linked\\fx.wav");
    EXPECT_EQ(s.Sound.GetSoundCount(), 1);
}

TEST_F(EngineServices, SoundSlotsStayStableAndFullRemovalEmptiesTheList) {
    Services s(data.Path());
    s.Sound.LoadSound("laser", "\\sounds\\laser7.wav ");
    s.Sound.LoadSound("zasah", "\\sounds\\zasah.wav ");
    s.Sound.LoadSound("au", "\\sounds\\au.wav ");
    EXPECT_EQ(s.Sound.GetSoundCount(), 3);
    // Slots are handed out in loading order from 0: laser 0, zasah 1, au 2. The game can keep such
    // a number, which is why the rest of the test watches that it does not change.
    EXPECT_EQ(s.Sound.Find("AU"), 2);

    s.Sound.SelectSound("zasah");
    EXPECT_TRUE(s.Sound.RemoveSound());
    EXPECT_EQ(s.Sound.Find("au"), 2) << "removal does not renumber";
    // The count is that of slots, with the empty slot 1 included, so a loop from 0 up to the count
    // still reaches "au" in slot 2.
    EXPECT_EQ(s.Sound.GetSoundCount(), 3);
    s.Sound.SelectSoundByIndex(2);
    EXPECT_EQ(s.Sound.GetSoundFrequency(), 44100.0f) << "the file's sample rate";

    // A slot that names no sound is tolerated: calls on it do nothing.
    s.Sound.SelectSoundByIndex(1);
    EXPECT_EQ(s.Sound.GetSoundFrequency(), 0.0f);
    s.Sound.SetSoundFrequency(7000);
    s.Sound.PlaySound(true, false);
    EXPECT_FALSE(s.Sound.RemoveSound());

    s.Sound.LoadSound("walki", "\\sounds\\walk.wav");
    EXPECT_EQ(s.Sound.Find("walki"), 1) << "a new sound takes the lowest free slot";
    // "Walki" differs from "walki" in case alone, so it takes over slot 1 and no fourth slot
    // appears.
    s.Sound.LoadSound("Walki", "\\sounds\\laser7.wav");
    EXPECT_EQ(s.Sound.GetSoundCount(), 3) << "re-registering replaces in place";

    s.Sound.SelectSound("au");
    // Changes the selected sound's own rate; "au" came from its file with 44100.
    s.Sound.SetSoundFrequency(22050);
    EXPECT_EQ(s.Sound.GetSoundFrequency(), 22050.0f);

    // The count is read once, before the loop, because it falls as sounds are removed. The loop
    // runs to i <= n, so with 3 slots it also selects index 3, one past the end, and that must do
    // no harm. When the last sound has gone the count is 0, not three empty slots.
    for (int i = 0, n = s.Sound.GetSoundCount(); i <= n; ++i) {
        s.Sound.SelectSoundByIndex(i);
        s.Sound.RemoveSound();
    }
    EXPECT_EQ(s.Sound.GetSoundCount(), 0);
    EXPECT_EQ(s.Sound.Find("au"), -1);
}

// A device that counts starts and lets the test end a one-shot.
class CountingDevice : public engine::SoundDevice {
public:
    // Counts the starts that reach the device, so a PlaySound call that the service decides to
    // ignore leaves the number as it was.
    void Play(int, const engine::SoundSlot&, bool) override { ++starts; }
    void Stop(int) override {}
    void Update(int, const engine::SoundSlot&) override {}
    void Release(int) override {}
    // Gives the same answer for any slot; the test sets the flag to act out a one-shot reaching
    // its end.
    bool Finished(int) const override { return ended; }
    int starts = 0;
    bool ended = false;
};

TEST_F(EngineServices, PlayingAgainStartsOnlyWhenNotPlaying) {
    auto device = std::make_unique<CountingDevice>();
    // The reference is taken before the pointer is moved into the context. The move changes the
    // owner, not the object's address, so dev stays valid for as long as ctx lives.
    CountingDevice& dev = *device;
    engine::EngineOptions options;
    options.dataFolder = data.Path();
    engine::EngineContext ctx(options, nullptr, std::move(device), std::make_unique<engine::HeldInput>(),
                              std::make_unique<engine::FixedClock>(1));
    engine::SoundService sound(ctx);
    sound.LoadSound("ufo", "\\sounds\\au.wav");

    sound.PlaySound(false, false);
    sound.PlaySound(false, false);
    EXPECT_EQ(dev.starts, 1) << "a sound still playing goes on";
    sound.PlaySound(false, true);
    EXPECT_EQ(dev.starts, 2) << "restart plays it from the start";
    // The service has to ask the device whether the sound is over: nothing is called on the
    // service between this line and the check.
    dev.ended = true;
    EXPECT_FALSE(sound.IsPlaying()) << "a one-shot that ran to its end";
    sound.PlaySound(false, false);
    EXPECT_EQ(dev.starts, 3) << "a finished one-shot plays again";
    // Without this the device would go on reporting the end, and the one-shot started just above
    // would not count as playing in the calls that follow.
    dev.ended = false;

    // That one-shot is still playing, so asking for a loop without a restart must not start it
    // again, and neither must the second call.
    sound.PlaySound(true, false);  // a loop never finishes by itself
    sound.PlaySound(true, false);
    EXPECT_EQ(dev.starts, 3);
}

TEST_F(EngineServices, TimeScaleIsValueTimesLastFrameInTimeUnits) {
    Services s(data.Path());
    EXPECT_FLOAT_EQ(s.Tools.TimeScale(2.4f), 2.4f) << "headless frames last 1 unit";
    // The scale is the value times the frame's duration, so 2.4 at 0.5 units gives 1.2. The new
    // duration counts at once, before another frame is shown.
    s.ctx->SetFrameDuration(0.5f);
    EXPECT_FLOAT_EQ(s.Tools.TimeScale(2.4f), 1.2f);
    s.Pipeline.BeginFrame();
    s.Pipeline.ShowFrame();
    EXPECT_FLOAT_EQ(s.Tools.TimeScale(3.0f), 1.5f) << "the duration holds for later frames";
    EXPECT_EQ(s.ctx->FrameNumber(), 1);
}

// The frame counter reports whole frames of a second and holds its number
// between reports, so the HUD shows "FpS:60", not a float that flickers.
TEST_F(EngineServices, FramesPerSecondIsAWholeCountNewOnceASecond) {
    // Thirty time units make a second. Thirty frames of 1 unit fill it exactly; of the 70 frames
    // of 0.5 units the first 60 do, and the 10 left over do not complete another, so the report
    // stays at 60.
    struct Case {
        std::vector<float> durations;  // time units of the frames shown, in order
        // No second is complete after one frame, so this first number has to follow from that
        // frame's duration: 30 / 0.5 = 60, and for 1/1.5 units 30 * 1.5 = 45.
        float first;                   // reported after the first frame
        float after;                   // reported after all of them
    } cases[] = {
        {std::vector<float>(30, 1.0f), 30, 30},
        {std::vector<float>(70, 0.5f), 60, 60},
        // 45 frames of 1/1.5 units: 67.5 per second from the first frame, 45 counted
        // in the second that ends on the 45th
        {std::vector<float>(45, 1 / 1.5f), 45, 45},
    };
    for (const Case& c : cases) {
        Services s(data.Path());
        for (size_t i = 0; i < c.durations.size(); ++i) {
            s.ctx->SetFrameDuration(c.durations[i]);
            s.Pipeline.BeginFrame();
            s.Pipeline.ShowFrame();
            const float fps = s.Tools.GetFramesPerSecond();
            EXPECT_EQ(fps, std::round(fps)) << "frame " << i;
            if (i == 0) {
                EXPECT_EQ(fps, c.first);
            }
        }
        EXPECT_EQ(s.Tools.GetFramesPerSecond(), c.after);
    }

    // A slow second after a fast one: the number changes once, when the
    // second is complete, not with every frame.
    Services s(data.Path());
    std::vector<float> seen;
    // Shows one frame of the given length and notes the number reported after it, so seen[i]
    // belongs to frame i counted from 0.
    auto frame = [&](float dt) {
        s.ctx->SetFrameDuration(dt);
        s.Pipeline.BeginFrame();
        s.Pipeline.ShowFrame();
        seen.push_back(s.Tools.GetFramesPerSecond());
    };
    for (int i = 0; i < 60; ++i) frame(0.5f);   // one second at 60
    // Twenty frames of 1.5 units are again 30 units. The 19 frames before the last must still
    // report the old 60, and seen[79], the last, is the first to report 20.
    for (int i = 0; i < 20; ++i) frame(1.5f);   // one second at 20
    for (int i = 0; i < 19; ++i) EXPECT_EQ(seen[60 + i], 60) << "frame " << 60 + i;
    EXPECT_EQ(seen.back(), 20);
    // The range starts at the second element while k starts at 0, so each value is compared with
    // the one before it: seen[1] with seen[0], and so on. The lambda is mutable because k moves on
    // with each call.
    const auto changes = std::count_if(seen.begin() + 1, seen.end(), [&, k = size_t{0}](float v) mutable {
        return v != seen[k++];
    });
    EXPECT_EQ(changes, 1);
}

// The loading screen as the game shows it (a full-size picture at the corner,
// behind the 3D scene) is the frame's covering picture; the flight's stretched
// sky and a picture that leaves part of the view free are not.
TEST_F(EngineServices, ScreenPictureAtTheCornerCoversTheFrame) {
    // The sizes decide the outcome: 800 by 600 fills the view, while the 440 by 56 status picture
    // placed at the same corner leaves most of it free.
    data.Write("english/load.bmp", fixture::TinyBmp(800, 600, 40, 40, 90));
    data.Write("english/status.bmp", fixture::TinyBmp(440, 56, 200, 220, 200));
    data.Write("space.bmp", fixture::TinyBmp(64, 64, 0, 0, 20));
    Services s(data.Path());
    // The picture calls that follow name no picture: they act on the one loaded last, so the order
    // of loading and placing matters here.
    s.Interface2D.LoadPicture("\\english\\status.bmp", "status", 3);
    s.Interface2D.PlacePicture({0, 0});
    EXPECT_EQ(engine::CoveringPicture(s.ctx->scene), -1);
    s.Interface2D.LoadPicture("\\space.bmp", "spacpozadie", 0);
    s.Interface2D.SetPictureMode(255);
    s.Interface2D.SetPictureBackground(true);
    EXPECT_EQ(engine::CoveringPicture(s.ctx->scene), -1) << "the flight's sky carries the 3D scene";
    s.Interface2D.LoadPicture("\\english\\load.bmp", "haload", 0);
    s.Interface2D.PlacePicture({0, 0});
    EXPECT_EQ(engine::CoveringPicture(s.ctx->scene), -1) << "not yet behind the scene: drawn over it anyway";
    s.Interface2D.SetPictureBackground(true);
    // Two pictures are now behind the scene, the sky and the loading screen; the answer must be
    // the index of the loading screen.
    EXPECT_EQ(engine::CoveringPicture(s.ctx->scene), s.Interface2D.Find("haload"));
    s.Interface2D.TintPicture({0, 0, 0, 255}, 255);  // a picture fading in from black still covers
    EXPECT_EQ(engine::CoveringPicture(s.ctx->scene), s.Interface2D.Find("haload"));
    // At 600 pixels high and placed at -1000, the picture ends at -400, wholly above the view. It
    // is still loaded and still a background, so position alone must rule it out.
    s.Interface2D.PlacePicture({0, -1000});
    EXPECT_EQ(engine::CoveringPicture(s.ctx->scene), -1) << "parked off screen";
    // Put back in the corner first, so that the -1 below can come from the removal and not from
    // the position.
    s.Interface2D.PlacePicture({0, 0});
    s.Interface2D.RemovePicture();
    EXPECT_EQ(engine::CoveringPicture(s.ctx->scene), -1) << "removed after its frame";
}

// The impact burst knows whether it has been placed and how often it moved.
TEST_F(EngineServices, MoveEmitterPlacesABurstAndCountsItsMoves) {
    Services s(data.Path());
    s.Particle.CreateSystem("parch");
    s.Particle.SetSystem97(10.0f);
    // Sets an offset for the emitter, which must not count as placing the burst even though it
    // passes a position.
    s.Particle.SetEmitterPosition({0, 0, 0});
    // Bound to the system inside the scene, so the checks below see what the later MoveEmitter
    // calls change.
    const engine::ParticleSystem& p = s.ctx->scene.particles[s.Particle.Find("parch")];
    EXPECT_FALSE(p.placed) << "an offset is no place";
    s.Particle.MoveEmitter({10, 0, 40});
    s.Particle.MoveEmitter({1000, 1000, 1000});
    EXPECT_TRUE(p.placed);
    EXPECT_EQ(p.moves, 2u);
    s.Particle.CreateSystem("parch");  // the next level's: where nothing has hit yet
    // Looked up again by name, not read through p, which was bound before the system was created
    // anew. A system created under a used name must start unplaced.
    EXPECT_FALSE(s.ctx->scene.particles[s.Particle.Find("parch")].placed);
}

TEST_F(EngineServices, FramesLimitEndsTheProgram) {
    engine::EngineOptions options;
    options.dataFolder = data.Path();
    // With a limit of 2 the first ShowFrame returns as usual and the second throws. The end of the
    // run arrives as an exception with status 0, a normal exit, so the caller's objects are
    // destroyed on the way out and a test can catch it.
    options.maxFrames = 2;
    auto ctx = engine::MakeHeadlessContext(options);
    ctx->ShowFrame();
    try {
        ctx->ShowFrame();
        FAIL() << "the second frame should end the run";
    } catch (const engine::ProgramExit& e) {
        EXPECT_EQ(e.status, 0);
    }
}

}  // namespace
