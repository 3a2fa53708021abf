#pragma once
// Plays a short sound file once, behind a seam. A missing or unreadable file, or a machine
// without an audio device, is silent: never an error, never a message.
#include <QString>

namespace varnholt {

class SoundSeam {
public:
    virtual ~SoundSeam() = default;
    // Loads the file and, when it holds a sound, plays it once.
    virtual void play(const QString& path) = 0;
    // Stops a sound that is playing; nothing when none is.
    virtual void stop() = 0;
};

// The real seam (the sound module, loaded at the first sound: platform/Module.h). Installing
// nullptr restores it.
SoundSeam* CurrentSoundSeam();
void SetSoundSeam(SoundSeam* seam);

namespace TSound {
void PlayOnce(const QString& path);
void Stop();
} // namespace TSound

} // namespace varnholt
