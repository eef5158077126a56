// Our HPGL read by hp2xx from Debian: every fixture and a drawing of every figure class that
// exists (the skipped classes among them write nothing, the star, metafile, kept group and circle
// dimension only their pen). Its log must show no ignored command, the pens we selected and the coordinate range
// our moves span.

#include "tests/app/export/ExportTestSupport.h"

#include "app/export/HpglWriter.h"
#include "model/figures/TFigureGrp.h"
#include "model/figures/content/TBMPObject.h"
#include "model/figures/content/TOLEObject.h"
#include "model/figures/content/TRichText.h"
#include "model/figures/content/TText.h"
#include "model/figures/content/TWMFObject.h"
#include "model/figures/dimensions/TADimLine.h"
#include "model/figures/dimensions/TCDimLine.h"
#include "model/figures/dimensions/THDimLine.h"
#include "model/figures/dimensions/TVDimLine.h"
#include "model/figures/graph/TMathGraph.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <set>

using namespace kdraw;
using namespace kdraw::test;

namespace {

struct THpglSummary {
    std::set<int> Pens;
    double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    bool HasMoves = false;
};

// What the text selects and spans, worked out from its lines.
THpglSummary Summarise(const QByteArray& text)
{
    THpglSummary s;
    static const QRegularExpression pen(QStringLiteral("^SP(\\d+);$"));
    static const QRegularExpression move(QStringLiteral("^P[UD](-?\\d+) (-?\\d+);$"));
    for (const QByteArray& line : CrLfLines(text.toStdString())) {
        const QString l = QString::fromLatin1(line);
        if (const auto m = pen.match(l); m.hasMatch() && m.captured(1).toInt() != 0)
            s.Pens.insert(m.captured(1).toInt());
        if (const auto m = move.match(l); m.hasMatch()) {
            const double x = m.captured(1).toDouble();
            const double y = m.captured(2).toDouble();
            s.MinX = s.HasMoves ? std::min(s.MinX, x) : x;
            s.MinY = s.HasMoves ? std::min(s.MinY, y) : y;
            s.MaxX = s.HasMoves ? std::max(s.MaxX, x) : x;
            s.MaxY = s.HasMoves ? std::max(s.MaxY, y) : y;
            s.HasMoves = true;
        }
    }
    return s;
}

// hp2xx's log of reading the file (it writes simple HPGL back to a scratch file).
QString Hp2xxLog(const QString& path, const QTemporaryDir& dir)
{
    QProcess hp2xx;
    hp2xx.setProcessChannelMode(QProcess::MergedChannels);
    hp2xx.start(QStringLiteral("hp2xx"), {QStringLiteral("-m"), QStringLiteral("hpgl"), QStringLiteral("-f"),
                                          dir.filePath(QStringLiteral("out.hpgl")), path});
    if (!hp2xx.waitForFinished(30000) || hp2xx.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(hp2xx.readAll());
}

QString Captured(const QString& log, const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(log).captured(1).trimmed();
}

void ExpectReadCleanly(const QString& path, const QTemporaryDir& dir)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const THpglSummary ours = Summarise(file.readAll());
    const QString log = Hp2xxLog(path, dir);
    ASSERT_FALSE(log.isEmpty()) << path.toStdString();
    EXPECT_EQ(Captured(log, QStringLiteral("^HPGL command\\(s\\) ignored:\\s*(\\d+)")), QStringLiteral("0"))
        << log.toStdString();
    QStringList pens;
    for (int p : ours.Pens)
        pens << QString::number(p);
    EXPECT_EQ(Captured(log, QStringLiteral("^Pens used:(.*)$")), pens.join(QLatin1Char(' '))) << path.toStdString();
    if (!ours.HasMoves)
        return;
    const QRegularExpressionMatch range =
        QRegularExpression(QStringLiteral("Coordinate range: \\((\\S+), (\\S+)\\) \\.\\.\\. \\((\\S+), (\\S+)\\)"))
            .match(log);
    ASSERT_TRUE(range.hasMatch()) << log.toStdString();
    // hp2xx widens a range of a single dot by a hundredth of a unit.
    EXPECT_DOUBLE_EQ(range.captured(1).toDouble(), ours.MinX);
    EXPECT_DOUBLE_EQ(range.captured(2).toDouble(), ours.MinY);
    EXPECT_NEAR(range.captured(3).toDouble(), ours.MaxX, 0.011);
    EXPECT_NEAR(range.captured(4).toDouble(), ours.MaxY, 0.011);
}

class HpglThirdPartyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("hp2xx")).isEmpty())
            GTEST_SKIP() << "hp2xx is not installed";
        ASSERT_TRUE(Dir.isValid());
    }
    QTemporaryDir Dir;
};

} // namespace

TEST_F(HpglThirdPartyTest, ReadsEveryFixture)
{
    const QDir fixtures(kredix::test::FixturePath(QStringLiteral("export")));
    const QStringList names = fixtures.entryList({QStringLiteral("*.plt")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ExpectReadCleanly(fixtures.filePath(name), Dir);
    }
}

TEST_F(HpglThirdPartyTest, ReadsADrawingOfEveryFigureClass)
{
    TFigures figures;
    figures.Line({-10.5, 3.25}, {40, 70}, kredix::clRed);
    figures.Vertex({12.34, -5.67}, kredix::clBlue);
    figures.Circle({50, 50}, 12.5, kredix::clGreen);
    figures.Arc({-20, 10}, 7.5, 300, 45, kredix::clPurple);
    figures.Ellipse({100, 20}, {120, 35}, {95, 26}, kredix::clYellow);
    auto& polyline =
        static_cast<kredix::TPolyline&>(figures.Polyline({{0, 0}, {30, -10}, {60, 0}, {60, 30}}, true, kredix::clAqua));
    polyline.SetSegmentKind(1, kredix::TPlSegment::kBezier);
    polyline.SetSegmentKind(3, kredix::TPlSegment::kArc);
    figures.Rectangle({-30, -30}, {-5, -12.5}, kredix::clMaroon);
    figures.Star({80, -20}, 6);
    figures.Made<kredix::TText>({0, 0}, {10, 5});
    figures.Made<kredix::TRichText>({0, 0}, {10, 5});
    figures.Made<kredix::TBMPObject>({0, 0}, {10, 5});
    figures.Made<kredix::TWMFObject>({0, 0}, {10, 5}, kredix::clBlue);
    figures.Made<kredix::TOLEObject>({-40, 60}, {-25, 75}, kredix::clRed);
    figures.Made<kredix::TMathGraph>({150, -40}, {170, -30}, kredix::clGreen);
    figures.Made<kredix::TFigureGrp>({0, 0}, {1, 1});
    figures.Made<kredix::TADimLine>({0, 0}, {10, 5});
    figures.Made<kredix::THDimLine>({0, 0}, {10, 5});
    figures.Made<kredix::TVDimLine>({0, 0}, {10, 5});
    figures.Made<kredix::TCDimLine>({0, 0}, {10, 5}, kredix::clPurple);
    TExportSettings settings;
    const std::string text = HpglText(figures.List(), settings);
    const QString path = Dir.filePath(QStringLiteral("wszystkie.plt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), qint64(text.size()));
    file.close();
    ExpectReadCleanly(path, Dir);
    EXPECT_EQ(Summarise(QByteArray::fromStdString(text)).Pens, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}
