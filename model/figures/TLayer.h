#pragma once
// TLayer: a named layer of a drawing with a visibility state and the three colours to which a
// figure colour of clLayerColor resolves. The document's layer list owns its layers; figures
// name their layer through a checked link (TLayerRef), so a freed layer is never reached.
//
// Record (tagged): tag 180 the name, tag 90 the state byte. Only these two are stored.

#include "model/figures/THandleRef.h"
#include "model/figures/THandleTable.h"
#include "platform/canvas/TColor.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <memory>

namespace kredix {

class TLMDrawEngine;
class TRecordWriter;

enum class TLayerState : std::uint8_t { lsVisible = 0, lsHidden = 1, lsGrayed = 2 };

class TLayer {
public:
    static constexpr int kMaxNameLength = 20;
    static constexpr std::uint8_t kTagName = 180;
    static constexpr std::uint8_t kTagState = 90;

    // A visible layer; the name is cut to kMaxNameLength characters.
    explicit TLayer(const QString& name = QString());
    TLayer(const TLayer&) = delete;
    TLayer& operator=(const TLayer&) = delete;
    ~TLayer();

    // A layer with the default values read from one layer record; tags other than the name and
    // the state are skipped by their payload, and so is a state outside the three.
    static std::unique_ptr<TLayer> CreateFromStream(QByteArrayView record, TLMDrawEngine* engine);
    // True when the record is as the writer writes it: the name and a state of the three, once
    // each, and nothing else, read to the record's end. Zeros inside the name leave the rest of it
    // to be read as tags: a tag 0, a tag no layer record holds, or a state taken as a payload.
    static bool IsWholeRecord(QByteArrayView record);
    void SaveToStream(TRecordWriter& writer) const;

    THandle GetHandle() const { return FHandle; }
    // The live layer with this handle, or nullptr.
    static TLayer* FromHandle(THandle handle);

    const QString& GetName() const { return FName; }
    void SetName(const QString& name);
    TLayerState GetState() const { return FState; }
    void SetState(TLayerState state) { FState = state; }
    bool IsHidden() const { return FState == TLayerState::lsHidden; }
    bool IsGrayed() const { return FState == TLayerState::lsGrayed; }

    TLMDrawEngine* GetEngine() const { return FEngine; }
    void SetEngine(TLMDrawEngine* engine) { FEngine = engine; }
    std::int32_t GetVerticalZero() const { return FVerticalZero; }
    void SetVerticalZero(std::int32_t zero) { FVerticalZero = zero; }
    std::int32_t GetHorizontalZero() const { return FHorizontalZero; }
    void SetHorizontalZero(std::int32_t zero) { FHorizontalZero = zero; }

    TColor GetPenColor() const { return FPenColor; }
    void SetPenColor(TColor color) { FPenColor = color; }
    TColor GetBrushColor() const { return FBrushColor; }
    void SetBrushColor(TColor color) { FBrushColor = color; }
    TColor GetTextColor() const { return FTextColor; }
    void SetTextColor(TColor color) { FTextColor = color; }

private:
    static THandleTable<TLayer>& HandleTable();

    THandle FHandle = 0;
    QString FName;
    TLayerState FState = TLayerState::lsVisible;
    TLMDrawEngine* FEngine = nullptr; // the engine of the drawing that read the layer; not owned
    std::int32_t FVerticalZero = 0;
    std::int32_t FHorizontalZero = 0;
    TColor FPenColor = clBlack;
    TColor FBrushColor = clRed;
    TColor FTextColor = clBlack;
};

using TLayerRef = THandleRef<TLayer>;

} // namespace kredix
