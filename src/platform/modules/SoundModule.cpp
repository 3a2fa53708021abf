// The sound module: plays the sounds through Qt Multimedia, which only this module links, so that
// the program loads it (and the audio and network libraries it pulls in) at the first sound only.
#include "platform/Sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace {

class MultimediaSound : public varnholt::SoundSeam {
public:
    void play(const QString& path) override
    {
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

} // namespace

// The module's entry: the seam that plays through Qt Multimedia.
extern "C" Q_DECL_EXPORT varnholt::SoundSeam* varnholt_sound_seam()
{
    static MultimediaSound sound;
    return &sound;
}
