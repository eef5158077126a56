// Drawings with a run of zeroed bytes, and grouped drawings cut short. A zeroed length word,
// class name or section header is damage: the open names the file and offers the readable part,
// the figures before the damage and those whose records follow it whole; every other way in
// refuses the file and changes nothing. A group cut short gives back its whole member records.
// So is one changed byte of the "BaseEnd" that ends a figure record's common part, for every
// figure class, in a drawing and in a block file.

#include "tests/TestFifo.h"
#include "tests/TestSupport.h"
#include "tests/document/drawing/DrawingTestSupport.h"

#include "document/drawing/TDrawingDocument.h"
#include "document/drawing/TDrawingTexts.h"
#include "model/figures/TBlock.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/records/TRecordWriter.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TScriptedPromptService.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <ostream>

namespace kredix {
namespace {

constexpr TFigurePen kPen{1, TPenStyle::psSolid, clBlack};
constexpr TFigureBrush kBrush{TBrushStyle::bsClear, clWhite};

using TScene = test::TFileScene;

// Where a figure record lies in the file: from its length word to its end.
struct TSpan {
    qsizetype Start;
    qsizetype End;
};

// The drawing as saved (without a preview), with where its figure records and its "Joins"
// section header lie.
struct TSavedDrawing {
    QByteArray Bytes;
    std::vector<TSpan> Records;
    qsizetype Count = 0; // the figures section's count word
    qsizetype Joins = 0; // the "Joins" section's length word
};

std::uint32_t DwordAt(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}

TSavedDrawing Save(TDrawingDocument& drawing)
{
    drawing.SetSaveWithPreview(false);
    TSavedDrawing saved;
    drawing.SaveToStream(saved.Bytes);
    saved.Count = saved.Bytes.indexOf(QByteArrayView("Figures\0", 8)) + 8;
    const qsizetype end = saved.Count + DwordAt(saved.Bytes, saved.Count - 12);
    for (qsizetype at = saved.Count + 4; at < end; at += 4 + DwordAt(saved.Bytes, at))
        saved.Records.push_back({at, at + 4 + DwordAt(saved.Bytes, at)});
    saved.Joins = saved.Bytes.indexOf(QByteArrayView("Joins\0", 6)) - 4;
    return saved;
}

// 21 figures of three classes, named Figura1 to Figura21.
TSavedDrawing TwentyOneFigures()
{
    TDrawingDocument drawing;
    TLayer* layer = drawing.GetLayer(0);
    for (int i = 0; i < 21; ++i) {
        const double x = 10.0 * i;
        TFigurePtr figure;
        if (i % 3 == 0)
            figure = TLine::Create(layer, &drawing, 1, {x, 0}, {x + 5, 40}, kPen, {});
        else if (i % 3 == 1)
            figure = TCircle::Create(layer, &drawing, 1, {x, 20}, 4, kPen, kBrush);
        else
            figure = TRectangle::Create(layer, &drawing, 1, {x, 30}, {x + 6, 36}, kPen, kBrush);
        figure->SetName(QStringLiteral("Figura%1").arg(i + 1));
        drawing.AddFigure(figure);
    }
    TSavedDrawing saved = Save(drawing);
    EXPECT_EQ(saved.Records.size(), 21u);
    return saved;
}

QStringList NamesOf(const std::vector<TFigurePtr>& figures)
{
    QStringList names;
    for (const TFigurePtr& figure : figures)
        names << figure->Name();
    return names;
}

QString BadData(const QString& path)
{
    return CannotReadFileMessage(path, texts::kReasonBadData);
}

// A run of zeroed bytes, placed by the records of the drawing.
struct TZeroCase {
    const char* Name;
    std::function<qsizetype(const TSavedDrawing&)> Start;
    std::function<qsizetype(const TSavedDrawing&)> Length;
};

void PrintTo(const TZeroCase& c, std::ostream* os)
{
    *os << c.Name;
}

QByteArray Zeroed(const TSavedDrawing& saved, const TZeroCase& c)
{
    QByteArray bytes = saved.Bytes;
    const qsizetype start = c.Start(saved);
    bytes.replace(start, c.Length(saved), QByteArray(c.Length(saved), '\0'));
    return bytes;
}

// The figures whose records the zeros leave alone, by name.
QStringList Untouched(const TSavedDrawing& saved, const TZeroCase& c)
{
    const qsizetype start = c.Start(saved), end = start + c.Length(saved);
    QStringList names;
    for (std::size_t i = 0; i < saved.Records.size(); ++i)
        if (saved.Records[i].End <= start || saved.Records[i].Start >= end)
            names << QStringLiteral("Figura%1").arg(i + 1);
    return names;
}

class ZeroedDrawingTest : public ::testing::TestWithParam<TZeroCase> {
protected:
    ZeroedDrawingTest() : FSaved(TwentyOneFigures()), FBytes(Zeroed(FSaved, GetParam()))
    {
        FPath = FScene.Write(QStringLiteral("zerowany.lmd"), FBytes);
    }

    TScene FScene;
    TSavedDrawing FSaved;
    QByteArray FBytes;
    QString FPath;
};

// The open names the file, then offers the figures whose records the zeros left alone, in order;
// the damaged file is not written.
TEST_P(ZeroedDrawingTest, TheOpenOffersEveryFigureTheZerosLeftAlone)
{
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrYes);
    std::optional<TDrawingDocument::TWholeDrawingFile> read;
    {
        TPromptServiceScope scope(prompts);
        read = TDrawingDocument::ReadDrawingFileToOpen(FPath);
    }
    ASSERT_EQ(prompts.Requests().size(), 2u);
    EXPECT_EQ(prompts.Requests()[0].Text, BadData(FPath));
    EXPECT_EQ(prompts.Requests()[1].Text, texts::kOpenReadablePart);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->Whole);
    EXPECT_EQ(NamesOf(read->Read->Figures()), Untouched(FSaved, GetParam()));
    QFile file(FPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), FBytes);
}

// Loading the file into a drawing (opening or adding), merging its bytes and reading it whole each
// refuse it with one message, naming the file where there is one, and leave the drawing as it was.
void ExpectEveryOtherWayRefuses(const QString& path, const QByteArray& bytes)
{
    TDrawingDocument drawing;
    drawing.SetSaveWithPreview(false);
    drawing.AddFigure(TLine::Create(drawing.GetLayer(0), &drawing, 1, {0, 0}, {9, 9}, kPen, {}));
    QByteArray before;
    drawing.SaveToStream(before);
    const struct {
        std::function<bool()> Load;
        QString Message;
    } ways[] = {
        {[&] { return drawing.LoadFromFile(path, TDrawingDocument::TLoadMode::lmOpen); }, BadData(path)},
        {[&] { return drawing.LoadFromFile(path, TDrawingDocument::TLoadMode::lmImport); }, BadData(path)},
        {[&] { return drawing.MergeStream(bytes); }, texts::kBadDataFormat},
        {[&] { return TDrawingDocument::ReadWholeDrawingFile(path).has_value(); }, BadData(path)},
    };
    for (const auto& way : ways) {
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        TPromptServiceScope scope(prompts);
        EXPECT_FALSE(way.Load());
        ASSERT_EQ(prompts.Requests().size(), 1u);
        EXPECT_EQ(prompts.Requests()[0].Text, way.Message);
        QByteArray after;
        drawing.SaveToStream(after);
        EXPECT_EQ(after, before);
    }
}

// Loading into a drawing (as a macro's or a plug-in's load does, opening or adding) refuses the
// file, naming it, and so does reading the bytes as a stream; the drawing stays as it was.
TEST_P(ZeroedDrawingTest, EveryOtherWayInRefusesTheFile)
{
    ExpectEveryOtherWayRefuses(FPath, FBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ZeroedDrawingTest,
    ::testing::Values(
        TZeroCase{"InsideRecord7sLengthWord", [](const TSavedDrawing& s) { return s.Records[6].Start + 1; },
                  [](const TSavedDrawing&) { return 64; }},
        TZeroCase{"OverRecords10To14", [](const TSavedDrawing& s) { return s.Records[9].Start + 2; },
                  [](const TSavedDrawing& s) { return s.Records[13].Start + 9 - (s.Records[9].Start + 2); }},
        TZeroCase{"OverTheLastRecordsHeader", [](const TSavedDrawing& s) { return s.Records[20].Start; },
                  [](const TSavedDrawing&) { return 8; }},
        TZeroCase{"InsideAClassName", [](const TSavedDrawing& s) { return s.Records[4].Start + 6; },
                  [](const TSavedDrawing&) { return 3; }},
        TZeroCase{"OverTheCount", [](const TSavedDrawing& s) { return s.Count; },
                  [](const TSavedDrawing&) { return 4; }},
        TZeroCase{"OverTheJoinsHeader", [](const TSavedDrawing& s) { return s.Joins; },
                  [](const TSavedDrawing&) { return 10; }}),
    [](const auto& info) { return std::string(info.param.Name); });

// A record of a class that is not registered is no damage: it is skipped and the file opens
// whole, without a word.
TEST(ZeroedDrawing, ARecordOfAnUnknownClassIsSkippedAndTheFileIsWhole)
{
    TSavedDrawing saved = TwentyOneFigures();
    const qsizetype name = saved.Records[4].Start + 4;
    ASSERT_EQ(saved.Bytes.mid(name, 7), "TCircle");
    saved.Bytes.replace(name, 7, "TKoleczko");
    qToLittleEndian(DwordAt(saved.Bytes, saved.Records[4].Start) + 2, saved.Bytes.data() + saved.Records[4].Start);
    qToLittleEndian(DwordAt(saved.Bytes, saved.Count - 12) + 2, saved.Bytes.data() + saved.Count - 12);
    TDrawingDocument drawing;
    EXPECT_TRUE(drawing.LoadFromStream(saved.Bytes));
    EXPECT_EQ(drawing.Figures().size(), 20u);
}

// A block file zeroed inside a member's class name is refused, naming the file; nothing is
// inserted and the drawing stays unmarked.
TEST(ZeroedDrawing, ABlockZeroedInsideAMembersClassNameIsRefused)
{
    TDrawingDocument drawing;
    std::unique_ptr<TBlock> block = TFigure::Make<TBlock>(nullptr, 1, &drawing);
    for (int i = 0; i < 3; ++i)
        block->AddFigure(TCircle::Create(nullptr, &drawing, 1, {10.0 * i, 0}, 4, kPen, kBrush));
    block->SetBlockName(QStringLiteral("kola"));
    QByteArray record;
    TRecordWriter writer(record);
    block->SaveToStream(writer);
    const qsizetype second = record.indexOf("TCircle", record.indexOf("TCircle") + 1);
    TScene scene;
    const QString whole = scene.Write(QStringLiteral("kola.blk"), record);
    record.replace(second + 3, 4, QByteArray(4, '\0'));
    const QString zeroed = scene.Write(QStringLiteral("zerowany.blk"), record);

    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    EXPECT_EQ(drawing.InsertBlockwithFileName(0, zeroed, 50, 50), nullptr);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Text, BadData(zeroed));
    EXPECT_TRUE(drawing.Figures().empty());
    EXPECT_FALSE(drawing.Modified());
    const TFigurePtr inserted = drawing.InsertBlockwithFileName(0, whole, 50, 50);
    ASSERT_TRUE(inserted);
    EXPECT_EQ(dynamic_cast<const TBlock&>(*inserted).Children().size(), 3u);
}

// six.lmd (six figures on two layers, a line bound at both ends, a polyline with a Bezier and an
// arc segment) with one damage each that the reader took as a whole drawing. Each file names the
// figures the open offers; the line's joins hold wherever the figures it binds are offered.
struct TDamagedSixCase {
    const char* File;
    QStringList Offered;
};

void PrintTo(const TDamagedSixCase& c, std::ostream* os)
{
    *os << c.File;
}

const QStringList kSixNames = {QStringLiteral("Koło1"),   QStringLiteral("Koło2"), QStringLiteral("Linia3"),
                               QStringLiteral("Łamana4"), QStringLiteral("Koło5"), QStringLiteral("Koło6")};

class DamagedSixTest : public ::testing::TestWithParam<TDamagedSixCase> {
protected:
    DamagedSixTest()
        : FBytes(test::ReadFixture(QStringLiteral("drawing/") + QString::fromLatin1(GetParam().File)))
        , FPath(FScene.Write(QStringLiteral("uszkodzony.lmd"), FBytes))
    {}

    TScene FScene;
    QByteArray FBytes;
    QString FPath;
};

TEST(DamagedSix, TheUndamagedDrawingReadsWholeWithItsCurvesLayersAndJoins)
{
    TDrawingDocument drawing;
    TScriptedPromptService prompts;
    TPromptServiceScope scope(prompts);
    ASSERT_TRUE(drawing.LoadFromStream(test::ReadFixture(QStringLiteral("drawing/six.lmd"))));
    EXPECT_TRUE(prompts.Requests().empty());
    EXPECT_EQ(NamesOf(drawing.Figures()), kSixNames);
    ASSERT_EQ(drawing.GetLayerCount(), 2);
    EXPECT_EQ(drawing.GetLayer(1)->GetName(), QStringLiteral("Druga warstwa"));
    const auto& polyline = dynamic_cast<const TPolyline&>(*drawing.Figures()[3]);
    EXPECT_EQ(polyline.GetSegmentKind(1), TPlSegment::kBezier);
    EXPECT_EQ(polyline.GetSegmentKind(2), TPlSegment::kArc);
    EXPECT_EQ(polyline.GetLayer(), drawing.GetLayer(1));
    const auto& line = dynamic_cast<const TLine&>(*drawing.Figures()[2]);
    EXPECT_EQ(line.GetStartFigure(), drawing.Figures()[0].get());
    EXPECT_EQ(line.GetEndFigure(), drawing.Figures()[1].get());
}

// The open names the file and offers the readable part, with the line's joins.
TEST_P(DamagedSixTest, TheOpenOffersTheReadablePart)
{
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrYes);
    std::optional<TDrawingDocument::TWholeDrawingFile> read;
    {
        TPromptServiceScope scope(prompts);
        read = TDrawingDocument::ReadDrawingFileToOpen(FPath);
    }
    ASSERT_EQ(prompts.Requests().size(), 2u);
    EXPECT_EQ(prompts.Requests()[0].Text, BadData(FPath));
    EXPECT_EQ(prompts.Requests()[1].Text, texts::kOpenReadablePart);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->Whole);
    const std::vector<TFigurePtr>& figures = read->Read->Figures();
    ASSERT_EQ(NamesOf(figures), GetParam().Offered);
    const auto& line = dynamic_cast<const TLine&>(*figures[2]);
    EXPECT_EQ(line.GetStartFigure(), figures[0].get());
    EXPECT_EQ(line.GetEndFigure(), figures[1].get());
}

// A macro's or a plug-in's load, opening or adding, and a stream refuse the file and change
// nothing.
TEST_P(DamagedSixTest, EveryOtherWayInRefusesTheFile)
{
    ExpectEveryOtherWayRefuses(FPath, FBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSixTest,
    ::testing::Values(TDamagedSixCase{"six-zeroed-segment-kind.lmd",
                                      {QStringLiteral("Koło1"), QStringLiteral("Koło2"), QStringLiteral("Linia3"),
                                       QStringLiteral("Koło5"), QStringLiteral("Koło6")}},
                      TDamagedSixCase{"six-zeroed-layer-name.lmd", kSixNames},
                      TDamagedSixCase{"six-zeroed-joins-length.lmd", kSixNames},
                      TDamagedSixCase{"six-count-lowered.lmd", kSixNames},
                      TDamagedSixCase{"six-zeroed-figures-header.lmd", kSixNames},
                      TDamagedSixCase{"six-zeroed-section-table.lmd", kSixNames},
                      TDamagedSixCase{"six-zeroed-marker-letter.lmd",
                                      {QStringLiteral("Koło1"), QStringLiteral("Koło2"), QStringLiteral("Linia3"),
                                       QStringLiteral("Łamana4"), QStringLiteral("Koło6")}},
                      TDamagedSixCase{"six-marker-tag-changed.lmd",
                                      {QStringLiteral("Koło1"), QStringLiteral("Koło2"), QStringLiteral("Linia3"),
                                       QStringLiteral("Łamana4"), QStringLiteral("Koło5")}}),
    [](const auto& info) {
        std::string name = info.param.File;
        name = name.substr(0, name.find('.'));
        std::erase(name, '-');
        return name;
    });

// Padding behind a drawing whose last section is empty is no payload of it: zeros and a run of
// one letter behind "Joins" are left out with a word, and the drawing reads whole.
TEST(DamagedSix, PaddingBehindAnEmptyLastSectionIsNoDamage)
{
    const QByteArray page = test::ReadFixture(QStringLiteral("drawing/circles.lmd"));
    ASSERT_TRUE(page.endsWith(QByteArrayView("Joins\0", 6)));
    for (const QByteArray& padding : {QByteArray(300, '\0'), QByteArray(128, '\x1a'), QByteArray(7, 'x')}) {
        TScene scene;
        const QString path = scene.Write(QStringLiteral("wypelniony.lmd"), page + padding);
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        TPromptServiceScope scope(prompts);
        const std::optional<TDrawingDocument::TWholeDrawingFile> read = TDrawingDocument::ReadWholeDrawingFile(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Read->Figures().size(), 10u);
        ASSERT_EQ(prompts.Requests().size(), 1u);
        EXPECT_EQ(prompts.Requests()[0].Text, texts::kBytesBehindSections.arg(path).arg(padding.size()));
    }
}

// A block whose polyline lost the kind of its first curve is refused, naming the file.
TEST(DamagedSix, ABlockWhosePolylineLostACurveKindIsRefused)
{
    TDrawingDocument drawing;
    std::unique_ptr<TBlock> block = TFigure::Make<TBlock>(nullptr, 1, &drawing);
    const TDoublePointArr points = {{0, 0}, {20, 0}, {40, 0}, {60, 0}};
    const std::shared_ptr<TPolyline> polyline =
        TPolyline::Create(nullptr, &drawing, 1, points, kPen, kBrush, std::nullopt, false);
    polyline->SetSegmentKind(1, TPlSegment::kBezier);
    polyline->SetSegmentKind(2, TPlSegment::kArc);
    block->AddFigure(polyline);
    block->SetBlockName(QStringLiteral("luk"));
    QByteArray record;
    TRecordWriter writer(record);
    block->SaveToStream(writer);
    const qsizetype segments = record.indexOf("\x97", record.indexOf("TPolyline"));
    ASSERT_EQ(record[segments + 9], char(TPlSegment::kBezier));
    record[segments + 9] = '\0';
    TScene scene;
    const QString zeroed = scene.Write(QStringLiteral("luk.blk"), record);
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    EXPECT_EQ(drawing.InsertBlockwithFileName(0, zeroed, 50, 50), nullptr);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Text, BadData(zeroed));
    EXPECT_TRUE(drawing.Figures().empty());
}

// 300 circles in one group, the file cut at six places inside the group's record: the open
// offers the group with exactly the circles whose member records lie whole before the cut.
class CutGroupTest : public ::testing::TestWithParam<double> {};

TEST_P(CutGroupTest, TheOpenOffersTheGroupsWholeMembers)
{
    TDrawingDocument drawing;
    auto group = std::shared_ptr<TFigureGrp>(
        static_cast<TFigureGrp*>(TFigureGrp::Class().Create(drawing.GetLayer(0), 1, &drawing).release()));
    for (int i = 0; i < 300; ++i)
        group->AddFigure(TCircle::Create(drawing.GetLayer(0), &drawing, 1, {i * 1.0, 0}, 3, kPen, kBrush));
    drawing.AddFigure(group);
    const TSavedDrawing saved = Save(drawing);
    ASSERT_EQ(saved.Records.size(), 1u);
    const TSpan span = saved.Records[0];
    const auto cut = span.Start + static_cast<qsizetype>(GetParam() * static_cast<double>(span.End - span.Start));
    std::size_t wholeMembers = 0;
    for (qsizetype at = saved.Bytes.indexOf("TCircle"); at > 0 && at + DwordAt(saved.Bytes, at - 4) <= cut;
         at = saved.Bytes.indexOf("TCircle", at + 1))
        ++wholeMembers;
    ASSERT_GT(wholeMembers, 0u);
    ASSERT_LT(wholeMembers, 300u);
    TScene scene;
    const QString path = scene.Write(QStringLiteral("grupa.lmd"), saved.Bytes.left(cut));

    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrYes);
    std::optional<TDrawingDocument::TWholeDrawingFile> read;
    {
        TPromptServiceScope scope(prompts);
        read = TDrawingDocument::ReadDrawingFileToOpen(path);
    }
    ASSERT_EQ(prompts.Requests().size(), 2u);
    EXPECT_EQ(prompts.Requests()[0].Text, BadData(path));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Read->Figures().size(), 1u);
    const auto& members = dynamic_cast<const TFigureGrp&>(*read->Read->Figures()[0]).Children();
    ASSERT_EQ(members.size(), wholeMembers);
    for (std::size_t i = 0; i < members.size(); ++i)
        EXPECT_EQ(NamesOf({members[i]}), NamesOf({group->Children()[i]}));
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutGroupTest, ::testing::Values(0.05, 0.2, 0.38, 0.5, 0.77, 0.995),
                         [](const auto& info) { return "At" + std::to_string(static_cast<int>(info.param * 1000)); });

// The marker that ends the common part of every figure record, as the writer writes it.
const QByteArray kBaseEndMarker = char(TFigure::kTagBaseEnd) + QByteArray(TFigure::kBaseEnd) + '\0';

// One way of changing a byte of the marker.
struct TByteChange {
    const char* Name;
    std::function<char(char)> Change;
};

void PrintTo(const TByteChange& c, std::ostream* os)
{
    *os << c.Name;
}

// The positions of every marker in bytes, those of nested records too.
std::vector<qsizetype> MarkersIn(const QByteArray& bytes)
{
    std::vector<qsizetype> markers;
    for (qsizetype at = bytes.indexOf(kBaseEndMarker); at >= 0; at = bytes.indexOf(kBaseEndMarker, at + 1))
        markers.push_back(at);
    return markers;
}

// Each byte of each marker in turn changed; the bytes and where the change is, for a trace.
void ForEachChangedMarkerByte(const QByteArray& bytes, const TByteChange& change,
                              const std::function<void(const QByteArray&, qsizetype)>& check)
{
    for (const qsizetype marker : MarkersIn(bytes)) {
        for (qsizetype at = marker; at < marker + kBaseEndMarker.size(); ++at) {
            QByteArray damaged = bytes;
            damaged[at] = change.Change(bytes[at]);
            if (damaged != bytes)
                check(damaged, at);
        }
    }
}

class ChangedBaseEndTest : public ::testing::TestWithParam<TByteChange> {};

// A drawing with one figure of every class, a nested group and a block, each byte of each marker
// changed in turn (the markers of member records too): the open names the file and offers the
// readable part, every figure but the one whose record holds the change and maybe that one, never
// the whole drawing; every other way in refuses the file. The untouched file opens whole.
TEST_P(ChangedBaseEndTest, TheOpenOffersTheReadablePartAndEveryOtherWayRefuses)
{
    TDrawingDocument drawing;
    test::AddEveryFigureClass(drawing, drawing.GetLayer(0));
    const TSavedDrawing saved = Save(drawing);
    const QStringList names = NamesOf(drawing.Figures());
    ASSERT_EQ(saved.Records.size(), static_cast<std::size_t>(names.size()));
    TScene scene;
    {
        const QString path = scene.Write(QStringLiteral("caly.lmd"), saved.Bytes);
        TScriptedPromptService prompts;
        TPromptServiceScope scope(prompts);
        const std::optional<TDrawingDocument::TWholeDrawingFile> read = TDrawingDocument::ReadDrawingFileToOpen(path);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->Whole);
        EXPECT_EQ(NamesOf(read->Read->Figures()), names);
    }
    QStringList openedWhole;
    ForEachChangedMarkerByte(saved.Bytes, GetParam(), [&](const QByteArray& bytes, qsizetype at) {
        const auto record = std::find_if(saved.Records.begin(), saved.Records.end(),
                                         [at](const TSpan& span) { return span.Start <= at && at < span.End; });
        ASSERT_NE(record, saved.Records.end());
        const QString damagedName = names[record - saved.Records.begin()];
        const QString where = QStringLiteral("%1 byte %2").arg(damagedName).arg(at);
        SCOPED_TRACE(where.toStdString());
        const QString path = scene.Write(QStringLiteral("znacznik.lmd"), bytes);
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrYes);
        std::optional<TDrawingDocument::TWholeDrawingFile> read;
        {
            TPromptServiceScope scope(prompts);
            read = TDrawingDocument::ReadDrawingFileToOpen(path);
        }
        ASSERT_TRUE(read);
        if (read->Whole) {
            openedWhole << where;
            return;
        }
        ASSERT_EQ(prompts.Requests().size(), 2u);
        EXPECT_EQ(prompts.Requests()[0].Text, BadData(path));
        EXPECT_EQ(prompts.Requests()[1].Text, texts::kOpenReadablePart);
        QStringList offered = NamesOf(read->Read->Figures());
        offered.removeOne(damagedName);
        QStringList others = names;
        others.removeOne(damagedName);
        EXPECT_EQ(offered, others);
        ExpectEveryOtherWayRefuses(path, bytes);
    });
    EXPECT_TRUE(openedWhole.isEmpty()) << "opened whole: " << openedWhole.join(", ").toStdString();
}

// A block file holding one figure of every class, a nested group and a block, each byte of each
// marker changed in turn (the block's own, its members' and theirs): inserting it (as "Wstaw
// blok", a template or a macro's WstawBlok do) refuses it, naming the file; nothing is inserted
// and the drawing stays unmarked. The untouched file inserts with every member.
TEST_P(ChangedBaseEndTest, AnInsertedBlockIsRefused)
{
    TDrawingDocument members;
    test::AddEveryFigureClass(members, members.GetLayer(0));
    TDrawingDocument drawing;
    std::unique_ptr<TBlock> block = TFigure::Make<TBlock>(nullptr, 1, &drawing);
    for (const TFigurePtr& member : members.Figures())
        block->AddFigure(member);
    block->SetBlockName(QStringLiteral("wszystkie"));
    QByteArray record;
    TRecordWriter writer(record);
    block->SaveToStream(writer);
    TScene scene;
    QStringList insertedWhole;
    ForEachChangedMarkerByte(record, GetParam(), [&](const QByteArray& bytes, qsizetype at) {
        SCOPED_TRACE(at);
        const QString path = scene.Write(QStringLiteral("znacznik.blk"), bytes);
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        TPromptServiceScope scope(prompts);
        if (drawing.InsertBlockwithFileName(0, path, 50, 50)) {
            insertedWhole << QString::number(at);
            drawing.Clear(0);
            drawing.SetModified(false);
            return;
        }
        ASSERT_EQ(prompts.Requests().size(), 1u);
        EXPECT_EQ(prompts.Requests()[0].Text, BadData(path));
        EXPECT_TRUE(drawing.Figures().empty());
        EXPECT_FALSE(drawing.Modified());
    });
    EXPECT_TRUE(insertedWhole.isEmpty()) << "inserted at: " << insertedWhole.join(", ").toStdString();
    const QString whole = scene.Write(QStringLiteral("wszystkie.blk"), record);
    const TFigurePtr inserted = drawing.InsertBlockwithFileName(0, whole, 50, 50);
    ASSERT_TRUE(inserted);
    EXPECT_EQ(dynamic_cast<const TBlock&>(*inserted).Children().size(), block->Children().size());
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedBaseEndTest,
                         ::testing::Values(TByteChange{"Zeroed", [](char) { return '\0'; }},
                                           TByteChange{"RaisedByOne", [](char c) { return static_cast<char>(c + 1); }},
                                           TByteChange{"TopBitFlipped",
                                                       [](char c) { return static_cast<char>(c ^ '\x80'); }}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kredix
