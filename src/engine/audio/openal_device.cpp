// The OpenAL Soft sound device, and the silent fallback when no output opens.
#include "engine/audio/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "engine/headless/null_backends.h"

namespace engine {

namespace {

// OpenAL Soft's pitch range; the game's slow motion goes down to about half.
constexpr float kMinPitch = 1.0f / 64, kMaxPitch = 16.0f;

// Gives each sound slot one OpenAL source, generated on the slot's first Play, and lets slots that
// play the same WavData share one buffer. Voices and buffers refer to the parsed file only weakly,
// so the device never keeps a WAV alive; buffers whose file is gone are swept by
// FreeUnusedBuffers. The object takes over the device and context it is given and expects that
// context to be current.
class OpenAlDevice : public SoundDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached
    // to one. Both need the current context, so it is detached and destroyed only afterwards, and
    // the device closes last.
    ~OpenAlDevice() override {
        for (Voice& v : voices_) {
            if (!v.source) continue;
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER, 0);
            alDeleteSources(1, &v.source);
        }
        for (auto& [p, b] : buffers_) alDeleteBuffers(1, &b.id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void Play(int slot, const SoundSlot& sound, bool fromStart) override {
        // Buffer knows only a mono and a stereo format. A file it cannot take returns here, before
        // the slot's voice is touched, so whatever that voice was playing goes on.
        if (!sound.wav || sound.wav->samples.empty() || sound.wav->channels < 1 || sound.wav->channels > 2) return;
        Voice* v = VoiceFor(slot);
        if (!v) return;
        // Comparing owners rather than addresses makes a voice whose old file has been freed count
        // as changed, even when the new file sits at the same address.
        if (v->wav.lock() != sound.wav) {
            const ALuint buffer = Buffer(sound.wav);
            if (!buffer) return;
            // OpenAL rejects a new AL_BUFFER on a playing or paused source, so the stop must come
            // first.
            alSourceStop(v->source);
            alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
            v->wav = sound.wav;
            fromStart = true;
        }
        Apply(*v, sound);
        ALint state = AL_STOPPED;
        // Without fromStart a playing voice is left alone, a paused one continues, and a stopped
        // or new one begins.
        alGetSourcei(v->source, AL_SOURCE_STATE, &state);
        // Playing a source that plays starts it again from the beginning.
        if (fromStart || state != AL_PLAYING) alSourcePlay(v->source);
    }

    bool Finished(int slot) const override {
        if (slot < 0 || static_cast<size_t>(slot) >= voices_.size() || !voices_[slot].source) return false;
        ALint state = 0;
        alGetSourcei(voices_[slot].source, AL_SOURCE_STATE, &state);
        // A source that was never started is in AL_INITIAL, so it does not count as finished, and
        // neither does a paused one.
        return state == AL_STOPPED;
    }

    void Stop(int slot) override {
        if (Voice* v = Existing(slot)) alSourceStop(v->source);
    }

    void Update(int slot, const SoundSlot& sound) override {
        if (Voice* v = Existing(slot)) Apply(*v, sound);
    }

    void PauseAll(bool paused) override {
        for (Voice& v : voices_) {
            if (!v.source) continue;
            ALint state = 0;
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            // Only voices caught playing are marked, so resuming cannot start a sound that had
            // already ended. A second pause finds them paused and leaves the mark in place.
            if (paused && state == AL_PLAYING) {
                alSourcePause(v.source);
                v.heldByPause = true;
            } else if (!paused && v.heldByPause) {
                // A voice stopped or started again during the pause is no longer AL_PAUSED; it
                // just loses its mark.
                if (state == AL_PAUSED) alSourcePlay(v.source);
                v.heldByPause = false;
            }
        }
    }

    void SetMixVolumes(float music, float effects) override {
        music_ = std::clamp(music, 0.0f, 1.0f);
        effects_ = std::clamp(effects, 0.0f, 1.0f);
        // Works from the stored game volume, so repeated changes of the mix do not multiply up.
        for (Voice& v : voices_)
            if (v.source) alSourcef(v.source, AL_GAIN, v.gain * (v.music ? music_ : effects_));
    }

    void Release(int slot) override {
        Voice* v = Existing(slot);
        if (!v) return;
        alSourceStop(v->source);
        // The source stays with the slot for its next Play. Detaching lets the buffer be deleted,
        // which happens only if nobody owns the WAV any more.
        alSourcei(v->source, AL_BUFFER, 0);
        v->wav.reset();
        FreeUnusedBuffers();
    }

private:
    struct Voice {
        ALuint source = 0;
        std::weak_ptr<const WavData> wav;
        float gain = 1;  // the game's own volume
        bool music = false;  // a background tune: the music volume applies
        bool heldByPause = false;
    };
    struct Buf {
        // Tells whether the address used as the map key still belongs to the file the buffer was
        // filled from.
        std::weak_ptr<const WavData> source;
        ALuint id = 0;
    };

    // Null for a slot without a source, so Stop, Update and Release on a sound that was never
    // played do nothing instead of creating a voice.
    Voice* Existing(int slot) {
        if (slot < 0 || static_cast<size_t>(slot) >= voices_.size() || !voices_[slot].source) return nullptr;
        return &voices_[slot];
    }

    Voice* VoiceFor(int slot) {
        if (slot < 0) return nullptr;
        // Growing can move the voices, so a Voice pointer must not be kept across another VoiceFor
        // call.
        if (static_cast<size_t>(slot) >= voices_.size()) voices_.resize(static_cast<size_t>(slot) + 1);
        Voice& v = voices_[slot];
        if (!v.source) {
            // OpenAL holds an error until it is read; clearing it keeps an older failure from
            // being blamed on alGenSources.
            alGetError();
            alGenSources(1, &v.source);
            if (alGetError() != AL_NO_ERROR) {
                v.source = 0;  // out of voices: this slot stays silent
                return nullptr;
            }
            // Every sound plays at the listener, unattenuated.
            alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(v.source, AL_POSITION, 0, 0, 0);
            alSourcef(v.source, AL_ROLLOFF_FACTOR, 0);
        }
        return &v;
    }

    ALuint Buffer(const std::shared_ptr<const WavData>& wav) {
        auto it = buffers_.find(wav.get());
        if (it != buffers_.end()) {
            if (it->second.source.lock() == wav) return it->second.id;
            // The sweep may erase the entry `it` points to, so the lookup has to be repeated
            // before `it` is used again.
            FreeUnusedBuffers();  // the old file at this address is gone
            it = buffers_.find(wav.get());
            if (it != buffers_.end()) buffers_.erase(it);
        }
        ALuint id = 0;
        alGetError();
        alGenBuffers(1, &id);
        // The size is in bytes: 1000 samples make 2000. OpenAL copies the data, so the buffer
        // outlives the WavData.
        alBufferData(id, wav->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, wav->samples.data(),
                     static_cast<ALsizei>(wav->samples.size() * sizeof(int16_t)), std::max(wav->sampleRate, 1));
        if (alGetError() != AL_NO_ERROR) {
            // Nothing is stored on failure, so a later Play tries again.
            alDeleteBuffers(1, &id);
            return 0;
        }
        buffers_[wav.get()] = Buf{wav, id};
        return id;
    }

    void FreeUnusedBuffers() {
        for (auto it = buffers_.begin(); it != buffers_.end();) {
            if (!it->second.source.expired()) {
                ++it;
                continue;
            }
            // A voice still holding the buffer would make deleting it fail.
            for (Voice& v : voices_) {
                ALint attached = 0;
                if (!v.source) continue;
                alGetSourcei(v.source, AL_BUFFER, &attached);
                if (static_cast<ALuint>(attached) == it->second.id) {
                    alSourceStop(v.source);
                    alSourcei(v.source, AL_BUFFER, 0);
                    v.wav.reset();
                }
            }
            alDeleteBuffers(1, &it->second.id);
            it = buffers_.erase(it);
        }
    }

    void Apply(Voice& v, const SoundSlot& sound) {
        const ALuint source = v.source;
        // Volume 51 gives 0.2, and with a mix volume of 0.5 the source plays at 0.1.
        v.gain = std::clamp(static_cast<float>(sound.volume) / 255.0f, 0.0f, 1.0f);
        v.music = EqualsNoCase(sound.name, "pozadie") || EqualsNoCase(sound.name, "menu");
        const float gain = v.gain * (v.music ? music_ : effects_);
        float pitch = 1.0f;
        // A 22050 Hz file played at frequency 44100 gets pitch 2. If either number is not positive
        // the pitch stays 1, which also avoids a division by zero.
        if (sound.wav && sound.wav->sampleRate > 0 && sound.frequency > 0)
            pitch = std::clamp(sound.frequency / static_cast<float>(sound.wav->sampleRate), kMinPitch, kMaxPitch);
        alSourcef(source, AL_GAIN, gain);
        alSourcef(source, AL_PITCH, pitch);
        alSourcei(source, AL_LOOPING, sound.looping ? AL_TRUE : AL_FALSE);
    }

    // Only `a` is folded, so `b` must be lower case. The last test rejects mere prefixes: "menu2"
    // leaves the loop at i = 4 with one character of `a` left.
    static bool EqualsNoCase(const std::string& a, const char* b) {
        size_t i = 0;
        for (; i < a.size() && b[i]; ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
        return i == a.size() && !b[i];
    }

    float music_ = 1, effects_ = 1;
    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<Voice> voices_;
    std::unordered_map<const WavData*, Buf> buffers_;
};

std::unique_ptr<SoundDevice> Silent(const std::string& why) {
    std::fprintf(stderr, "velmora: warning: no audio device (%s); running silent\n", why.c_str());
    return std::make_unique<NullSoundDevice>();
}

// Keeps what the audio libraries print while a device opens (ALSA lists every
// card it could not find) off stderr, unless the player asked OpenAL for its
// log; the one warning below says what matters.
class QuietStderr {
public:
    QuietStderr() {
        // saved_ stays -1 here, which turns the destructor into a no-op.
        if (std::getenv("ALSOFT_LOGLEVEL")) return;
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only when the old stderr was saved, since otherwise it could not be brought
        // back.
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        // Text still buffered must go to /dev/null before the real stderr returns.
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    // A copy would restore and close the same descriptor twice.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

std::unique_ptr<SoundDevice> MakeOpenAlDevice() {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool current = false;
    std::string deviceName;
    {
        // The scope ends before Silent is called, so its warning reaches the real stderr.
        QuietStderr quiet;
        device = alcOpenDevice(nullptr);
        if (device) {
            const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
            // Copied now, because the message below needs the name after the device is closed.
            deviceName = name ? name : "the default output";
            context = alcCreateContext(device, nullptr);
            current = context && alcMakeContextCurrent(context);
        }
    }
    if (!device) return Silent("OpenAL could not open the default output");
    if (!current) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return Silent("OpenAL could not start on " + deviceName);
    }
    return std::make_unique<OpenAlDevice>(device, context);
}

}  // namespace engine
