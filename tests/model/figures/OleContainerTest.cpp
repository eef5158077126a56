// The embedded-object stand-in: the container keeps an object's stream form byte for byte,
// refuses what is not one, reports changes of its object, says that objects cannot be edited
// here, and the draw engine shows a held object as a placeholder box.

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TMFSOle.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/system/TScriptedPromptService.h"
#include "tests/model/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QtEndian>

namespace kredix {
namespace {

// A stream form: magic, aspect, storage length, the storage, then trailing bytes.
QByteArray StreamForm(std::uint32_t aspect, const QByteArray& storage, const QByteArray& trailing = {},
                      std::int64_t declaredLength = -1)
{
    QByteArray bytes("BDOC");
    char word[4];
    qToLittleEndian<std::uint32_t>(aspect, word);
    bytes.append(word, 4);
    qToLittleEndian<std::uint32_t>(declaredLength < 0 ? storage.size() : std::uint32_t(declaredLength), word);
    bytes.append(word, 4);
    return bytes + storage + trailing;
}

// A compound-file signature and a few bytes with zeros and high bytes in them.
const QByteArray kStorage = QByteArray::fromHex("d0cf11e0a1b11ae100000000ff00fe7f80");

TEST(OleContainer, PayloadRoundTripsByteForByte)
{
    const QByteArray payloads[] = {
        StreamForm(TOleObject::kAspectContent, kStorage),
        StreamForm(TOleObject::kAspectIcon, kStorage, QByteArray("\0\x01tail", 6)),
        StreamForm(TOleObject::kAspectContent, {}),
    };
    for (const QByteArray& payload : payloads) {
        TMFSOle container(QStringLiteral("OLEObject7"));
        container.LoadFromStream(payload);
        ASSERT_TRUE(container.HasObject());
        EXPECT_EQ(container.SaveToStream(), payload);
        TMFSOle copy;
        copy.LoadFromStream(container.SaveToStream());
        EXPECT_EQ(copy.SaveToStream(), payload);
    }
}

TEST(OleContainer, HeaderFieldsAreReadFromThePayload)
{
    TMFSOle container;
    container.LoadFromStream(StreamForm(TOleObject::kAspectIcon, kStorage, "xyz"));
    EXPECT_EQ(container.DrawAspect(), TOleObject::kAspectIcon);
    EXPECT_EQ(container.Object().Storage(), QByteArrayView(kStorage));
}

TEST(OleContainer, BytesThatAreNoStreamFormAreRefusedAndTheObjectKept)
{
    const QByteArray kept = StreamForm(TOleObject::kAspectContent, kStorage);
    QByteArray wrongMagic = kept;
    wrongMagic[0] = 'X';
    const QByteArray bad[] = {
        {},
        QByteArray("BDOC\x01\0\0", 7),
        wrongMagic,
        StreamForm(TOleObject::kAspectContent, kStorage, {}, kStorage.size() + 1),
        StreamForm(TOleObject::kAspectContent, kStorage, {}, 0xFFFFFFFF),
    };
    for (const QByteArray& bytes : bad) {
        TMFSOle container;
        container.LoadFromStream(kept);
        int changes = 0;
        container.SetOnChange([&](TMFSOle&) { ++changes; });
        try {
            container.LoadFromStream(bytes);
            ADD_FAILURE() << "accepted " << bytes.toHex().toStdString();
        } catch (const EOleError& e) {
            EXPECT_EQ(e.Message(), texts::OleInvalidStreamFormat);
        }
        EXPECT_EQ(container.SaveToStream(), kept);
        EXPECT_EQ(changes, 0);
    }
}

TEST(OleContainer, EmptyContainerCannotBeSaved)
{
    TMFSOle container;
    EXPECT_FALSE(container.HasObject());
    try {
        container.SaveToStream();
        ADD_FAILURE() << "an empty container gave a stream form";
    } catch (const EOleError& e) {
        EXPECT_EQ(e.Message(), texts::OleEmptyContainer);
    }
}

TEST(OleContainer, ChangeHandlerHearsEveryChangeOfTheObject)
{
    TMFSOle container;
    std::vector<bool> seen;
    container.SetOnChange([&](TMFSOle& sender) {
        EXPECT_EQ(&sender, &container);
        seen.push_back(sender.HasObject());
    });
    container.LoadFromStream(StreamForm(TOleObject::kAspectContent, kStorage));
    container.DestroyObject();
    container.DestroyObject();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(OleContainer, EditingTellsTheUserThatEmbeddedObjectsAreNotAvailable)
{
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    TMFSOle container;
    EXPECT_FALSE(container.InsertObjectDialog());
    EXPECT_FALSE(container.HasObject());
    container.LoadFromStream(StreamForm(TOleObject::kAspectContent, kStorage));
    EXPECT_TRUE(container.ObjectVerbs().isEmpty());
    EXPECT_FALSE(container.DoVerb(0));
    EXPECT_TRUE(prompts.AllAnswered());
    ASSERT_EQ(prompts.Requests().size(), 2u);
    for (const TPromptRecord& request : prompts.Requests())
        EXPECT_EQ(request.Text, texts::OleNotAvailable);
}

// --- The placeholder ---------------------------------------------------------------------------------

TEST(OleContainer, HeldObjectIsDrawnAsAPlaceholderBox)
{
    TMFSOle container;
    container.LoadFromStream(StreamForm(TOleObject::kAspectContent, kStorage));
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TImageCanvas paint(image);
        TLMDrawEngine engine;
        engine.RenderOle(&container, paint.Canvas, 190, 190, 10, 10, false);
    }
    const QRgb line = qRgb(128, 128, 128);
    EXPECT_EQ(image.pixel(100, 10), line); // frame
    EXPECT_EQ(image.pixel(10, 100), line);
    EXPECT_EQ(image.pixel(189, 100), line);
    EXPECT_EQ(image.pixel(40, 40), line); // diagonals
    EXPECT_EQ(image.pixel(160, 39), line);
    EXPECT_EQ(image.pixel(40, 150), qRgb(240, 240, 240)); // fill
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(195, 195), qRgb(255, 255, 255));
}

TEST(OleContainer, PlaceholderCarriesItsCaptionWhereItFits)
{
    TMFSOle container;
    container.LoadFromStream(StreamForm(TOleObject::kAspectContent, kStorage));
    TRecordingCanvasBackend recorder;
    TCanvas canvas(&recorder);
    TLMDrawEngine engine;
    engine.SetConverters(test::ScaledConverters(4.0));
    recorder.Clear();
    engine.RenderOle(&container, canvas, 10, 10, 60, 40, true);
    QStringList calls = recorder.Descriptions();
    ASSERT_EQ(calls.size(), 6);
    EXPECT_EQ(calls.mid(0, 5), (QStringList{"Rectangle 40,40,240,160", "MoveTo 40,40", "LineTo 40,40 239,159",
                                            "MoveTo 239,40", "LineTo 239,40 40,159"}));
    EXPECT_TRUE(calls[5].startsWith(QStringLiteral("TextOut"))) << calls[5].toStdString();
    EXPECT_EQ(recorder.Calls()[5].Text, texts::OlePlaceholderCaption);
    recorder.Clear();
    engine.RenderOle(&container, canvas, 10, 10, 14, 12, true);
    EXPECT_EQ(recorder.Descriptions().filter(QStringLiteral("TextOut")), QStringList());
}

TEST(OleContainer, EmptyOrMissingContainerRendersNothing)
{
    TRecordingCanvasBackend recorder;
    TCanvas canvas(&recorder);
    TLMDrawEngine engine;
    recorder.Clear();
    TMFSOle empty;
    engine.RenderOle(&empty, canvas, 0, 0, 100, 100, false);
    engine.RenderOle(nullptr, canvas, 0, 0, 100, 100, false);
    EXPECT_TRUE(recorder.Calls().empty());
}

} // namespace
} // namespace kredix
