#include "platform/Sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace varnholt {

namespace {

class MultimediaSound : public SoundSeam {
public:
    void play(const QString& path) override
    {
        // No file, no sound: the player is not even created.
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable())
            return;
        if (QMediaDevices::audioOutputs().isEmpty())
            return;
        if (!m_player) {
            m_player = new QMediaPlayer(QCoreApplication::instance());
            m_output = new QAudioOutput(m_player);
            m_player->setAudioOutput(m_output);
            m_player->setLoops(1);
        }
        m_player->stop();
        m_player->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
        // A file the player cannot load raises its error signal and stays silent.
        if (m_player->error() == QMediaPlayer::NoError)
            m_player->play();
    }
    void stop() override
    {
        if (m_player)
            m_player->stop();
    }

private:
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
};

MultimediaSound& multimedia()
{
    static MultimediaSound s;
    return s;
}
SoundSeam* g_sound = nullptr;

} // namespace

SoundSeam* CurrentSoundSeam() { return g_sound ? g_sound : &multimedia(); }
void SetSoundSeam(SoundSeam* seam) { g_sound = seam; }

namespace TSound {
void PlayOnce(const QString& path) { CurrentSoundSeam()->play(path); }
void Stop() { CurrentSoundSeam()->stop(); }
} // namespace TSound

} // namespace varnholt
