// The reader over small files written by hand: sections, header, layers, blocks and the entity
// readers, with the messages it shows.

#include "DxfTestSupport.h"
#include "document/dxf/DxfTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace kredix;
using namespace kredix::test;

namespace {

constexpr double kEps = 1e-9;

std::string WithLine(const QString& message, int line)
{
    return S(message + QStringLiteral("\r\n") + dxftext::LineSuffix + QString::number(line));
}

using TTexts = std::vector<std::string>;

QByteArray Line(const char* x1, const char* y1, const char* x2, const char* y2, const char* layer = "0")
{
    return DxfLines({"0", "LINE", "8", layer, "10", x1, "20", y1, "11", x2, "21", y2});
}

QByteArray Vertex(const char* x, const char* y, const char* flags = "0")
{
    return DxfLines({"0", "VERTEX", "8", "0", "10", x, "20", y, "70", flags});
}

QByteArray Seqend()
{
    return DxfLines({"0", "SEQEND", "8", "0"});
}

QByteArray Section(const char* name, const QByteArray& groups)
{
    return DxfLines({"0", "SECTION", "2", name}) + groups + DxfLines({"0", "ENDSEC"});
}

QByteArray Block(const char* name, const char* baseX, const char* baseY, const QByteArray& entities)
{
    return DxfLines({"0", "BLOCK", "8", "0", "2", name, "70", "0", "10", baseX, "20", baseY, "30", "0"}) + entities
           + DxfLines({"0", "ENDBLK", "8", "0"});
}

QByteArray Insert(const char* name, const char* x, const char* y, const char* rotation = "0", const char* scale = "1")
{
    return DxfLines({"0", "INSERT", "8", "0", "2", name, "10", x, "20", y, "41", scale, "42", scale, "50", rotation});
}

const Point3D& FirstPoint(const TRecordedShape& s)
{
    return s.Kind == TRecordedShape::skPath ? s.Path.Points.front() : s.A;
}

TEST(DxfReader, OnlyAnEntitiesSectionIsReadAndItsExtentsComputed)
{
    TScriptedPromptService prompts;
    const auto r = ReadDxf(EntitiesSection(Line("10", "20", "30", "45.5")), prompts);
    EXPECT_TRUE(prompts.Requests().empty());
    ASSERT_EQ(r.Shapes.size(), 1u);
    EXPECT_EQ(r.Shapes[0].B, (Point3D{30, 45.5, 0}));
    EXPECT_EQ(r.Reader->GetExtMin(), (Point3D{10, 20, 0})) << "the extents of what was read, origin left out";
    EXPECT_EQ(r.Reader->GetExtMax(), (Point3D{30, 45.5, 0}));
}

TEST(DxfReader, SensibleHeaderExtentsAreKeptAndOthersReplaced)
{
    struct Case {
        const char* Name;
        QByteArray Header;
        Point3D Min, Max;
    };
    const QByteArray entities = EntitiesSection(Line("10", "20", "30", "40"));
    const Case cases[] = {
        {"given",
         DxfLines({"9", "$EXTMIN", "10", "-5", "20", "-6", "9", "$EXTMAX", "10", "100", "20", "50"}),
         {-5, -6, 0},
         {100, 50, 0}},
        {"placeholders",
         DxfLines({"9", "$EXTMIN", "10", "1e20", "20", "1e20", "30", "1e20", "9", "$EXTMAX", "10", "-1e20", "20",
                   "-1e20", "30", "-1e20"}),
         {10, 20, 0},
         {30, 40, 0}},
        {"inverted",
         DxfLines({"9", "$EXTMIN", "10", "100", "20", "100", "9", "$EXTMAX", "10", "0", "20", "0"}),
         {10, 20, 0},
         {30, 40, 0}},
        {"max missing", DxfLines({"9", "$EXTMIN", "10", "0", "20", "0"}), {10, 20, 0}, {30, 40, 0}},
        {"origin",
         DxfLines({"9", "$EXTMIN", "10", "0", "20", "0", "9", "$EXTMAX", "10", "0", "20", "0"}),
         {10, 20, 0},
         {30, 40, 0}},
        {"beside the entities",
         DxfLines({"9", "$EXTMIN", "10", "0", "20", "0", "9", "$EXTMAX", "10", "20", "20", "30"}),
         {10, 20, 0},
         {30, 40, 0}},
        {"rounded just short of them",
         DxfLines({"9", "$EXTMIN", "10", "10.001", "20", "20", "9", "$EXTMAX", "10", "29.999", "20", "40"}),
         {10.001, 20, 0},
         {29.999, 40, 0}},
    };
    for (const Case& c : cases) {
        TScriptedPromptService prompts;
        const auto r = ReadDxf(Section("HEADER", c.Header) + entities, prompts);
        EXPECT_EQ(r.Reader->GetExtMin(), c.Min) << c.Name;
        EXPECT_EQ(r.Reader->GetExtMax(), c.Max) << c.Name;
    }
}

TEST(DxfReader, SectionsItDoesNotUseArePassedOver)
{
    // Files of release 2000 and later put CLASSES between HEADER and TABLES and OBJECTS at the end.
    const QByteArray text =
        Section("HEADER", DxfLines({"9", "$ACADVER", "1", "AC1015"}))
        + Section("CLASSES", DxfLines({"0", "CLASS", "1", "ACDBDICTIONARYWDFLT", "2", "AcDbDictionaryWithDefault"}))
        + Section("TABLES", DxfLines({"0", "TABLE", "2", "LAYER", "0", "LAYER", "2", "W", "62", "1", "0", "ENDTAB"}))
        + Section("BLOCKS", Block("B", "0", "0", Line("0", "0", "1", "0")))
        + Section("ENTITIES", Insert("B", "5", "5") + Line("1", "2", "3", "4", "W"))
        + Section("OBJECTS", DxfLines({"0", "DICTIONARY", "5", "C"})) + DxfLines({"0", "EOF"});
    TScriptedPromptService prompts;
    const auto r = ReadDxf(text, prompts);
    EXPECT_TRUE(prompts.Requests().empty()) << ::testing::PrintToString(MessageTexts(prompts));
    ASSERT_EQ(r.Shapes.size(), 2u);
    EXPECT_EQ(r.Shapes[0].Colour, clRed) << "layer W comes first, from the LAYER table";
    EXPECT_EQ(r.Shapes[1].A, (Point3D{5, 5, 0}));
}

TEST(DxfReader, LayerTableEntriesOfBothReleasesAndDuplicateNames)
{
    const QByteArray table = DxfLines({"0", "TABLE", "2", "LAYER", "70", "3",
                                       // release 12: the name right after LAYER
                                       "0", "LAYER", "2", "A", "70", "0", "62", "3",
                                       // release 2000: handle and markers first
                                       "0", "LAYER", "5", "10", "100", "AcDbSymbolTableRecord", "2", "B", "62", "-5",
                                       // no name: no layer, and its colour goes nowhere
                                       "0", "LAYER", "70", "0", "62", "2",
                                       // the same name again
                                       "0", "LAYER", "2", "A", "62", "1", "0", "ENDTAB"});
    const QByteArray entities = DxfLines({"0", "LINE", "8", "A", "62",   "256", "11", "1",  "0", "LINE", "8",
                                          "B", "11",   "2", "0", "LINE", "8",   "C",  "62", "4", "11",   "3"});
    TScriptedPromptService prompts;
    const auto r = ReadDxf(Section("TABLES", table) + EntitiesSection(entities), prompts);
    const auto& layers = r.Reader->Layers();
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(layers[0]->Name(), QStringLiteral("A"));
    EXPECT_EQ(layers[0]->ColourNumber(), 3);
    EXPECT_EQ(layers[1]->ColourNumber(), -5);
    EXPECT_EQ(layers[2]->Name(), QStringLiteral("A"));
    EXPECT_EQ(layers[3]->Name(), QStringLiteral("C"));
    ASSERT_EQ(r.Shapes.size(), 3u);
    EXPECT_EQ(r.Shapes[0].Colour, clLime) << "by layer on the first layer A";
    EXPECT_EQ(r.Shapes[1].Colour, clBlue) << "by layer on a layer switched off (-5)";
    EXPECT_EQ(r.Shapes[2].Colour, clAqua);
}

// Inside a block, colour 0 (by block) is the inserting INSERT's colour and 256 (by layer) the
// colour of the entity's own layer, or of the INSERT's layer for an entity on layer "0"; an
// attribute by block takes its INSERT's colour too.
TEST(DxfReader, BlockEntitiesTakeOpenColoursFromTheirInsertOrTheirLayer)
{
    const QByteArray tables =
        Section("TABLES", DxfLines({"0", "TABLE", "2",  "LAYER", "0", "LAYER", "2", "0", "62", "3", "0", "LAYER",
                                    "2", "A",     "62", "1",     "0", "LAYER", "2", "B", "62", "5", "0", "ENDTAB"}));
    const QByteArray entities = DxfLines({"0", "LINE", "8", "0", "62", "0",   "11", "1",   // by block
                                          "0", "LINE", "8", "B", "62", "256", "11", "2",   // by its layer B
                                          "0", "LINE", "8", "0", "62", "256", "11", "3",   // by the INSERT's layer
                                          "0", "LINE", "8", "B", "62", "6",   "11", "4"}); // its own
    const QByteArray insert =
        DxfLines({"0", "INSERT", "8", "A", "62", "2", "66", "1", "2", "K", "10", "0", "20", "0",
                  "0", "ATTRIB", "8", "0", "62", "0", "1",  "n", "2", "T", "40", "1", "0",  "SEQEND"});
    TScriptedPromptService prompts;
    const auto r =
        ReadDxf(tables + Section("BLOCKS", Block("K", "0", "0", entities)) + EntitiesSection(insert), prompts);
    EXPECT_TRUE(prompts.Requests().empty()) << ::testing::PrintToString(MessageTexts(prompts));
    std::vector<TColor> colours;
    for (const TRecordedShape& shape : r.Shapes)
        colours.push_back(shape.Colour);
    EXPECT_EQ(colours, (std::vector<TColor>{clYellow, clYellow, clBlue, clRed, clPurple}))
        << "attribute, then the block's four lines";
}

TEST(DxfReader, InsertPlacesTheBlockAndItsTextsWithIt)
{
    const QByteArray entities = DxfLines({"0", "LINE", "8", "0", "10", "10", "20", "10", "11", "20",  "21", "10",
                                          "0", "TEXT", "8", "0", "10", "15", "20", "15", "40", "2.5", "1",  "Napis"});
    const QByteArray text =
        Section("BLOCKS", Block("B", "10", "10", entities)) + EntitiesSection(Insert("B", "100", "50", "90", "2"));
    TScriptedPromptService prompts;
    const auto r = ReadDxf(text, prompts);
    ASSERT_EQ(r.Shapes.size(), 2u);
    EXPECT_NEAR(r.Shapes[0].A.x, 100, kEps);
    EXPECT_NEAR(r.Shapes[0].A.y, 50, kEps);
    EXPECT_NEAR(r.Shapes[0].B.x, 100, kEps);
    EXPECT_NEAR(r.Shapes[0].B.y, 70, kEps);
    const TDxfTextShape& t = r.Shapes[1].Text;
    EXPECT_EQ(t.Text, QStringLiteral("Napis"));
    EXPECT_NEAR(t.Insertion.x, 90, kEps) << "a text in a block moves with every INSERT";
    EXPECT_NEAR(t.Insertion.y, 60, kEps);
    EXPECT_NEAR(t.Height, 5, kEps);
    EXPECT_NEAR(t.Angle, std::numbers::pi / 2, kEps);
}

TEST(DxfReader, NestedInsertsLeaveTheirSiblingsInPlace)
{
    // Block A holds an INSERT of B, then a LINE of its own and an OCS circle: the LINE and the
    // circle must be placed by A's placement alone, whatever B's did before them.
    const QByteArray blocks =
        Section("BLOCKS", Block("B", "0", "0", Line("0", "0", "1", "0"))
                              + Block("A", "0", "0",
                                      Insert("B", "10", "0", "90") + Line("0", "0", "5", "0")
                                          + DxfLines({"0", "CIRCLE", "10", "3", "20", "0", "40", "1", "210", "0", "220",
                                                      "0", "230", "-1"})));
    TScriptedPromptService prompts;
    const auto r = ReadDxf(blocks + EntitiesSection(Insert("A", "100", "100", "0", "2")), prompts);
    ASSERT_EQ(r.Shapes.size(), 3u);
    EXPECT_NEAR(r.Shapes[0].A.x, 120, kEps);
    EXPECT_NEAR(r.Shapes[0].B.y, 102, kEps);
    EXPECT_NEAR(r.Shapes[1].A.x, 100, kEps);
    EXPECT_NEAR(r.Shapes[1].B.x, 110, kEps);
    EXPECT_NEAR(r.Shapes[2].Arc.Centre.x, 94, kEps);
    EXPECT_NEAR(r.Shapes[2].Arc.Radius(), 2, kEps);
}

TEST(DxfReader, BlockNamedBeforeItIsDefined)
{
    const QByteArray blocks =
        Section("BLOCKS", Block("A", "0", "0", Insert("B", "1", "0")) + Block("B", "0", "0", Line("0", "0", "1", "0")));
    TScriptedPromptService prompts;
    const auto r = ReadDxf(blocks + EntitiesSection(Insert("A", "0", "0")), prompts);
    EXPECT_TRUE(prompts.Requests().empty());
    ASSERT_EQ(r.Shapes.size(), 1u);
    EXPECT_EQ(r.Shapes[0].A, (Point3D{1, 0, 0}));
}

TEST(DxfReader, InsertAttributesAreShownWhereTheFileSaysAndBlockDefinitionsAreNot)
{
    const QByteArray attdef = DxfLines(
        {"0", "ATTDEF", "10", "0", "20", "0", "40", "1", "1", "domyślna", "2", "TAG", "3", "Podaj", "70", "0"});
    const QByteArray blocks = Section("BLOCKS", Block("B", "0", "0", attdef + Line("0", "0", "1", "0")));
    const QByteArray attribs =
        DxfLines({"0", "ATTRIB", "10", "7", "20", "8", "40", "1", "1", "jeden",  "2", "TAG",  "70", "0",
                  "0", "ATTRIB", "10", "9", "20", "8", "40", "1", "1", "ukryty", "2", "TAG2", "70", "1",
                  "0", "ATTRIB", "10", "9", "20", "9", "40", "1", "1", "dwa",    "2", "TAG3", "70", "0"});
    const QByteArray insert = DxfLines({"0", "INSERT", "2", "B", "66", "1", "10", "5", "20", "5"}) + attribs + Seqend();
    TScriptedPromptService prompts;
    const auto r = ReadDxf(blocks + EntitiesSection(insert), prompts);
    EXPECT_TRUE(prompts.Requests().empty()) << ::testing::PrintToString(MessageTexts(prompts));
    ASSERT_EQ(r.Shapes.size(), 3u);
    EXPECT_EQ(r.Shapes[0].Text.Text, QStringLiteral("jeden"));
    EXPECT_EQ(r.Shapes[0].Text.Insertion, (Point3D{7, 8, 0})) << "attribute positions are already placed";
    EXPECT_EQ(r.Shapes[1].Text.Text, QStringLiteral("dwa"));
    EXPECT_EQ(r.Shapes[2].Kind, TRecordedShape::skLine);
    const auto* list = r.Reader->Layers()[1]->FindList("Insert_"); // on the layer named "" after "0"
    ASSERT_TRUE(list);
    EXPECT_EQ(static_cast<const Insert_&>(*list->Entities()[0]).Attributes().size(), 3u);
}

TEST(DxfReader, SeventeenAttributesAreRefused)
{
    QByteArray attribs;
    for (int i = 0; i < 17; ++i)
        attribs += DxfLines({"0", "ATTRIB", "10", "0", "20", "0", "1", "v", "2", "T", "70", "0"});
    const QByteArray text = Section("BLOCKS", Block("B", "0", "0", {}))
                            + EntitiesSection(DxfLines({"0", "INSERT", "2", "B", "66", "1"}) + attribs + Seqend()
                                              + Line("0", "0", "1", "1"));
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const auto r = ReadDxf(text, prompts);
    EXPECT_EQ(MessageTexts(prompts), TTexts{S(dxftext::TooManyAttributes(16))});
    ASSERT_EQ(r.Shapes.size(), 1u) << "no INSERT; the LINE after it is read";
}

TEST(DxfReader, AttributeLimitInsideABlockIsReportedWithTheReadersCaption)
{
    QByteArray attribs;
    for (int i = 0; i < 17; ++i)
        attribs += DxfLines({"0", "ATTRIB", "10", "0", "20", "0", "1", "v", "2", "T", "70", "0"});
    const QByteArray text =
        Section("BLOCKS",
                Block("B", "0", "0", {})
                    + Block("C", "0", "0", DxfLines({"0", "INSERT", "2", "B", "66", "1"}) + attribs + Seqend()))
        + EntitiesSection(Line("0", "0", "1", "1"));
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    ReadDxf(text, prompts);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Caption, dxftext::ReadErrorCaption);
    EXPECT_EQ(S(prompts.Requests()[0].Text), S(dxftext::TooManyAttributes(16)));
}

TEST(DxfReader, UndefinedBlockNamesTheLineAfterTheInsert)
{
    // Lines 1-4 open the section, the INSERT takes lines 5-20; the reader stands past them, on the
    // value line of the next group 0 (22).
    const QByteArray text = EntitiesSection(Insert("NIE", "0", "0") + Line("0", "0", "1", "1"));
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const auto r = ReadDxf(text, prompts);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Caption, dxftext::EntityErrorCaption);
    EXPECT_EQ(S(prompts.Requests()[0].Text), WithLine(dxftext::UndefinedBlock, 22));
    EXPECT_EQ(r.Shapes.size(), 1u);
}

TEST(DxfReader, MalformedNumberOkGoesOnCancelStops)
{
    // The value "1,5" stands on line 10, the "x" on line 26.
    const QByteArray text = EntitiesSection(DxfLines({"0", "LINE", "8", "0", "10", "1,5"}) + Line("0", "0", "2", "2")
                                            + DxfLines({"0", "LINE", "10", "x"}) + Line("0", "0", "3", "3"));
    TScriptedPromptService ok;
    ok.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    const auto r = ReadDxf(text, ok);
    EXPECT_EQ(MessageTexts(ok), (TTexts{WithLine(dxftext::BadReal, 10), WithLine(dxftext::BadReal, 26)}));
    EXPECT_EQ(r.Shapes.size(), 2u);

    TScriptedPromptService cancel;
    cancel.AnswerMessage(TModalResult::mrCancel).AnswerMessage(TModalResult::mrOk);
    const auto stopped = ReadDxf(text, cancel);
    EXPECT_EQ(MessageTexts(cancel), (TTexts{WithLine(dxftext::BadReal, 10), S(dxftext::Cancelled)}));
    EXPECT_EQ(cancel.Requests()[1].Caption, dxftext::ReadErrorCaption);
    EXPECT_TRUE(stopped.Shapes.empty());
}

TEST(DxfReader, PolylineVertexLimit)
{
    for (const int count : {8192, 8193}) {
        QByteArray vertices;
        for (int i = 0; i < count; ++i)
            vertices += DxfLines({"0", "VERTEX", "10", "1", "20", QByteArray::number(i).constData()});
        const QByteArray text = EntitiesSection(DxfLines({"0", "POLYLINE", "66", "1"}) + vertices + Seqend());
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        const auto r = ReadDxf(text, prompts);
        if (count == 8192) {
            ASSERT_EQ(r.Shapes.size(), 1u);
            EXPECT_EQ(r.Shapes[0].Path.Points.size(), 8192u);
            EXPECT_TRUE(prompts.Requests().empty());
        } else {
            EXPECT_TRUE(r.Shapes.empty());
            // The 8193rd VERTEX ends on line 4 + 4 + 8193 * 6; its reading stops at the SEQEND
            // group after it, two lines on.
            EXPECT_EQ(MessageTexts(prompts), TTexts{WithLine(dxftext::TooManyVertices(8192), 4 + 4 + 8193 * 6 + 2)});
        }
    }
}

TEST(DxfReader, PolygonMeshNeedsEveryVertex)
{
    for (const int count : {12, 11}) {
        QByteArray vertices;
        for (int i = 0; i < count; ++i)
            vertices += Vertex(QByteArray::number(i % 4).constData(), QByteArray::number(i / 4).constData(), "64");
        const QByteArray text =
            EntitiesSection(DxfLines({"0", "POLYLINE", "70", "16", "71", "3", "72", "4"}) + vertices + Seqend());
        TScriptedPromptService prompts;
        const auto r = ReadDxf(text, prompts);
        EXPECT_EQ(r.Shapes.size(), count == 12 ? 7u : 0u) << "three rows and four columns";
        EXPECT_TRUE(prompts.Requests().empty());
    }
}

TEST(DxfReader, PolyfaceFacesAreManyAndTriangles)
{
    QByteArray vertices =
        Vertex("0", "0", "192") + Vertex("1", "0", "192") + Vertex("1", "1", "192") + Vertex("0", "1", "192");
    vertices += DxfLines({"0", "VERTEX", "70", "128", "71", "1", "72", "2", "73", "3", "74", "4"});
    vertices += DxfLines({"0", "VERTEX", "70", "128", "71", "1", "72", "-3", "73", "4"});
    for (int i = 0; i < 5000; ++i)
        vertices += DxfLines({"0", "VERTEX", "70", "128", "71", "1", "72", "2", "73", "9"});
    const QByteArray text = EntitiesSection(DxfLines({"0", "POLYLINE", "70", "64"}) + vertices + Seqend());
    TScriptedPromptService prompts;
    const auto r = ReadDxf(text, prompts);
    ASSERT_EQ(r.Shapes.size(), 5002u) << "more than 4096 faces are kept";
    EXPECT_EQ(r.Shapes[0].Path.Points.size(), 4u);
    EXPECT_EQ(r.Shapes[1].Path.Points.size(), 3u) << "a face of three indices after one of four";
    EXPECT_EQ(r.Shapes[2].Path.Points.size(), 2u) << "index 9 names no vertex";
}

TEST(DxfReader, PolylineBulgesAndSplineFrame)
{
    const QByteArray vertices =
        DxfLines({"0", "VERTEX", "10", "0", "20", "0", "42", "1"}) + Vertex("5", "5", "16") + Vertex("10", "0", "8");
    const QByteArray text = EntitiesSection(DxfLines({"0", "POLYLINE", "70", "4"}) + vertices + Seqend());
    TScriptedPromptService prompts;
    const auto r = ReadDxf(text, prompts);
    ASSERT_EQ(r.Shapes.size(), 1u);
    const TDxfPathShape& path = r.Shapes[0].Path;
    ASSERT_EQ(path.Points.size(), 2u) << "the spline frame vertex is passed over";
    ASSERT_EQ(path.Arcs.size(), 2u);
    ASSERT_TRUE(path.Arcs[0]);
    EXPECT_NEAR(path.Arcs[0]->Radius(), 5, kEps);
}

TEST(DxfReader, FacesAndSolids)
{
    const QByteArray text = EntitiesSection(DxfLines({"0", "3DFACE", "10", "0", "20", "0", "11", "1", "21", "0", "12",
                                                      "1", "22", "1", "13", "1", "23", "1"})
                                            + DxfLines({"0", "SOLID", "10", "0", "20", "0", "11", "10", "21", "0", "12",
                                                        "0", "22", "10", "13", "10", "23", "10"}));
    TScriptedPromptService prompts;
    const auto r = ReadDxf(text, prompts);
    ASSERT_EQ(r.Shapes.size(), 2u);
    EXPECT_EQ(r.Shapes[0].Path.Points.size(), 3u);
    EXPECT_EQ(r.Shapes[1].Path.Points[2], (Point3D{10, 10, 0}));
}

TEST(DxfReader, EntitiesItDoesNotConvertAreNamedOnceWithTheirCounts)
{
    const QByteArray text = EntitiesSection(DxfLines({"0", "LWPOLYLINE", "90", "2", "10", "0", "20", "0", "0",
                                                      "ELLIPSE", "0", "LWPOLYLINE", "0", "line", "0", "MTEXT"})
                                            + Line("0", "0", "1", "1"));
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const auto r = ReadDxf(text, prompts);
    EXPECT_EQ(r.Shapes.size(), 1u);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Caption, dxftext::SkippedCaption);
    EXPECT_EQ(prompts.Requests()[0].Text,
              dxftext::SkippedIntro + QStringLiteral("\r\nLWPOLYLINE: 2\r\nELLIPSE: 1\r\nline: 1\r\nMTEXT: 1"));
}

TEST(DxfReader, BinaryFilesAreRefused)
{
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const auto r = ReadDxf(QByteArray("AutoCAD Binary DXF\r\n\x1a\x00\x00\x00SECTION", 32), prompts);
    EXPECT_EQ(MessageTexts(prompts), TTexts{S(dxftext::BinaryFile)});
    EXPECT_TRUE(r.Reader->Layers().empty());
}

TEST(DxfReader, TextInTheFilesCodePage)
{
    struct Case {
        const char* Name;
        QByteArray Header;
        QByteArray Value;
        QString Expected;
    };
    const Case cases[] = {
        {"Windows-1250 by default", {}, "\xB9\xE6", QStringLiteral("ąć")},
        {"ANSI_1252", DxfLines({"9", "$DWGCODEPAGE", "3", "ANSI_1252"}), "\xE9", QStringLiteral("é")},
        {"release 2007 is UTF-8", DxfLines({"9", "$ACADVER", "1", "AC1021", "9", "$DWGCODEPAGE", "3", "ANSI_1250"}),
         "\xC5\x82\xC3\xB3", QStringLiteral("łó")},
        {"escaped", {}, "\\U+0141\\U+00f3d\\U+017A", QStringLiteral("Łódź")},
    };
    for (const Case& c : cases) {
        QByteArray text = Section("HEADER", c.Header);
        text += EntitiesSection(DxfLines({"0", "TEXT", "10", "0", "20", "0", "40", "1", "1"}) + c.Value + "\r\n");
        TScriptedPromptService prompts;
        const auto r = ReadDxf(text, prompts);
        ASSERT_EQ(r.Shapes.size(), 1u) << c.Name;
        EXPECT_EQ(r.Shapes[0].Text.Text, c.Expected) << c.Name;
    }
}

TEST(DxfReader, NoBytesHaveNoEntities)
{
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const auto r = ReadDxf(QByteArray(), prompts);
    EXPECT_EQ(MessageTexts(prompts), TTexts{S(dxftext::NoEntities)});
    EXPECT_EQ(r.Reader->GetExtMax(), Origin3D);
}

TEST(DxfReader, ShapesFollowLayersThenClassesThenFileOrder)
{
    const QByteArray text = EntitiesSection(Line("1", "0", "0", "0") + Line("2", "0", "0", "0")
                                            + DxfLines({"0", "CIRCLE", "10", "9", "20", "0", "40", "1"})
                                            + Line("3", "0", "0", "0") + Line("4", "0", "0", "0", "L2"));
    TScriptedPromptService prompts;
    const auto r = ReadDxf(text, prompts);
    ASSERT_EQ(r.Shapes.size(), 5u);
    const double order[] = {1, 2, 3, 9, 4};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(r.Shapes[i].Kind == TRecordedShape::skArc ? r.Shapes[i].Arc.Centre.x : FirstPoint(r.Shapes[i]).x,
                  order[i]);
}

} // namespace
