#include "platform/Sound.h"

#include <QFileInfo>

#include "platform/Module.h"

namespace varnholt {

namespace {

// The real seam hands the sound to the sound module, loaded at the first sound to play. Without the
// module every sound is silent.
class ModuleSound : public SoundSeam {
public:
    void play(const QString& path) override
    {
        // No file, no sound: the module is not even loaded.
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable())
            return;
        m_played = true;
        if (SoundSeam* seam = module())
            seam->play(path);
    }
    void stop() override
    {
        // A sound can only be playing when the module was loaded to play it.
        if (m_played)
            if (SoundSeam* seam = module())
                seam->stop();
    }

private:
    static SoundSeam* module()
    {
        auto entry = reinterpret_cast<SoundSeam* (*)()>(ModuleEntry("sound", "varnholt_sound_seam"));
        return entry ? entry() : nullptr;
    }
    bool m_played = false;
};

ModuleSound& moduleSound()
{
    static ModuleSound s;
    return s;
}
SoundSeam* g_sound = nullptr;

} // namespace

SoundSeam* CurrentSoundSeam() { return g_sound ? g_sound : &moduleSound(); }
void SetSoundSeam(SoundSeam* seam) { g_sound = seam; }

namespace TSound {
void PlayOnce(const QString& path) { CurrentSoundSeam()->play(path); }
void Stop() { CurrentSoundSeam()->stop(); }
} // namespace TSound

} // namespace varnholt
