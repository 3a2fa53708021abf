// The sound stands on Qt Multimedia through a module loaded at the first sound: the program itself
// never loads Qt Multimedia before that, and a missing module leaves every sound silent.
#include <dlfcn.h>

#include "TestSupport.h"
#include "platform/Module.h"
#include "platform/Sound.h"

using namespace varnholt;

namespace {

bool multimediaLoaded() { return dlopen("libQt6Multimedia.so.6", RTLD_LAZY | RTLD_NOLOAD) != nullptr; }

class ModuleTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        SetSoundSeam(nullptr);
        writeFile(QStringLiteral("Avviso.mp3"), QByteArray("ID3 not a sound"));
    }
    void TearDown() override
    {
        SetModuleFolder(QString());
        VarnholtTest::TearDown();
    }
};

TEST_F(ModuleTest, TheSoundModuleIsLoadedAtTheFirstSoundOnly)
{
    EnsureWindows();
    ASSERT_FALSE(multimediaLoaded()) << "the program loads Qt Multimedia at start-up";
    TSound::Stop();
    TSound::PlayOnce(path(QStringLiteral("Manca.mp3")));
    EXPECT_FALSE(multimediaLoaded()) << "no sound to play, yet Qt Multimedia was loaded";

    TSound::PlayOnce(path(QStringLiteral("Avviso.mp3")));
    TSound::Stop();
    EXPECT_TRUE(multimediaLoaded());
    EXPECT_NE(ModuleEntry("sound", "varnholt_sound_seam"), nullptr);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ModuleTest, WithoutTheModuleEverySoundIsSilent)
{
    SetModuleFolder(folder());
    EXPECT_EQ(ModuleEntry("sound", "varnholt_sound_seam"), nullptr);
    TSound::PlayOnce(path(QStringLiteral("Avviso.mp3")));
    TSound::Stop();
    EXPECT_FALSE(multimediaLoaded());
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
