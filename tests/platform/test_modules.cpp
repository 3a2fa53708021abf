// The sound and the chart drawing stand on Qt Multimedia and Qt Charts through modules loaded at
// their first use: the program itself never loads those libraries before that, and a missing
// module leaves the sound silent and the chart's drawing area empty, with nothing reported.
#include <dlfcn.h>

#include <QImage>

#include "TestSupport.h"
#include "platform/Chart.h"
#include "platform/Module.h"
#include "platform/Sound.h"

using namespace varnholt;

namespace {

bool loaded(const char* library) { return dlopen(library, RTLD_LAZY | RTLD_NOLOAD) != nullptr; }
const char* const kMultimedia = "libQt6Multimedia.so.6";
const char* const kCharts = "libQt6Charts.so.6";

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

TEST_F(ModuleTest, EachModuleIsLoadedAtItsFirstUseOnly)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();   // a library once loaded stays in the process
    EnsureWindows();
    ASSERT_FALSE(loaded(kMultimedia)) << "start-up loads Qt Multimedia";
    ASSERT_FALSE(loaded(kCharts)) << "start-up loads Qt Charts";

    TSound::Stop();
    TSound::PlayOnce(path(QStringLiteral("Manca.mp3")));
    EXPECT_FALSE(loaded(kMultimedia)) << "no sound to play, yet Qt Multimedia was loaded";
    TSound::PlayOnce(path(QStringLiteral("Avviso.mp3")));
    TSound::Stop();
    EXPECT_TRUE(loaded(kMultimedia));
    EXPECT_NE(ModuleEntry("sound", "varnholt_sound_seam"), nullptr);

    TChart chart;
    EXPECT_TRUE(loaded(kCharts));
    EXPECT_NE(ModuleEntry("chart", "varnholt_chart_drawing"), nullptr);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ModuleTest, WithoutTheModulesTheSoundIsSilentAndTheChartEmpty)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();
    SetModuleFolder(folder());
    EXPECT_EQ(ModuleEntry("sound", "varnholt_sound_seam"), nullptr);
    TSound::PlayOnce(path(QStringLiteral("Avviso.mp3")));
    TSound::Stop();

    TChart chart;
    chart.SetTitle(QStringLiteral("Statistiche incassi mensili"), QFont());
    chart.SetLegendTitle(QStringLiteral("Incassi:"));
    chart.AddPoint(101, QStringLiteral("Gennaio"), Qt::red);
    chart.SetSeriesType(TChartSeriesType::Pie);
    const QImage image = chart.RenderToImage(QSize(1100, 700));
    EXPECT_EQ(image.size(), QSize(1100, 700));
    ASSERT_EQ(chart.Points().size(), 1u);
    EXPECT_EQ(chart.Points()[0].label, QStringLiteral("Gennaio"));

    EXPECT_FALSE(loaded(kMultimedia));
    EXPECT_FALSE(loaded(kCharts));
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
