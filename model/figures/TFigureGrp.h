#pragma once
// TFigureGrp: a group of figures (nested groups too) that moves, turns, mirrors, scales, restyles,
// draws and saves them as one figure. Members keep their own layers, styles and names; each
// member is drawn or skipped by its own layer, whatever the group's layer state.
//
// Ownership: the group shares its members (std::shared_ptr) with whoever else holds them: the
// document takes them back into its figure list when the group is dissolved, and an undo step
// may keep the group and its members alive after that. Freeing the group only lets go of them.
//
// Record, after the common part and "BaseEnd": 20 the member count (written; the reader counts
// the nested records instead), 90 the common-part mode (written only when on), 150 one complete
// figure record per member, in member order. Nested records deeper than kMaxNesting levels are
// skipped, so a crafted record cannot exhaust the stack. A member record that is damaged or cut
// short is left out and marks the group's record damaged; the members read whole stay, so the
// group can be offered as part of a damaged file.
//
// Reloading in place (ReloadInPlaceFromRecord) reads the nested records into the existing
// members in order instead of making new ones, nested groups included, so that an undo step
// restores the members without changing their identity. A record beyond the members, or of
// another class than the member at its place, changes nothing.
//
// In the common-part mode ("Część wspólna") the members draw into one path that is stroked and
// filled with the alternate rule, so where closed members overlap the overlap stays unfilled.
//
// Handles: eight on the bounds (corners 1, 3, 5, 7 from (MinX, MinY) round, sides between). A
// corner drag keeps the width-to-height ratio, a side drag scales one axis; an axis of size 0
// is left unscaled.

#include "model/figures/TFigure.h"

#include <memory>
#include <vector>

namespace kredix {

class TFigureGrp : public TFigure {
public:
    static constexpr std::uint8_t kTagMemberCount = 20;
    static constexpr std::uint8_t kTagCommonPart = 90;
    static constexpr std::uint8_t kTagMember = 150;
    static constexpr int kMaxNesting = 64;
    // Items of the context menu, from MenuBase on.
    static constexpr int kMenuCommonPart = 0;
    static constexpr int kMenuUngroup = 1;

    explicit TFigureGrp(const TFigureArgs& args) : TFigure(args) {}

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    const std::vector<std::shared_ptr<TFigure>>& Children() const { return FChildren; }
    void AddFigure(std::shared_ptr<TFigure> figure);
    bool GetCommonPart() const { return FCommonPart; }
    void SetCommonPart(bool on) { FCommonPart = on; }

    // Reads a whole record of this class into the group and its existing members (see above);
    // false, reading nothing, for a record of another class.
    bool ReloadInPlaceFromRecord(QByteArrayView record);
    // Members that are blocks named name, through nested groups but not into nested blocks.
    int CountBlocks(const QString& name) const;

    void Initialize() override;
    QString GetName() override;
    void ZeroChanged(std::int32_t verticalZero, std::int32_t horizontalZero) override;
    void GetBounds(double& maxX, double& maxY, double& minX, double& minY) const override;
    void Move(double dx, double dy) override;
    void Rotate(TDoublePoint centre, double angle) override;
    void Mirror(TDoublePoint a, TDoublePoint b) override;
    void Scale(TDoublePoint centre, double sx, double sy) override;
    void SetStyleValue(int kind, int value) override;
    bool SetTextValue(std::uint8_t kind, const QString& text, double number, std::uint8_t value,
                      std::uint8_t flag) override;
    bool HitTest(double x, double y) const override;
    std::unique_ptr<TFigure> Clone() const override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    void CreateHandles() override;
    std::unique_ptr<TFigure> CreateGhost() const override;
    bool DragHandleGhost(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                         TShiftState shift) override;
    void DragHandle(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                    TShiftState shift) override;
    void FillPopupMenu(TMenuItem& menu, int& nextTag) override;
    void PopupCommand(int tag) override;
    void SaveToStream(TRecordWriter& writer) const override;
    void ReadProperty(const TRecordField& field) override;
    // A member record cut short: a nested group in it keeps its whole members.
    void ReadCutBlob(const TRecordField& field) override;
    // A group whose record was damaged or cut keeps the members whose records were whole.
    bool KeepsReadablePart() const override;
    void GetVectors(TVector& list, TDoublePoint origin) const override;

protected:
    void ResetClassProperties() override;

private:
    void DrawMembers(TLMDrawEngine& engine, bool commonPart);
    void ReadMember(QByteArrayView record, bool cut = false);
    void ReloadMember(QByteArrayView record);

    std::vector<std::shared_ptr<TFigure>> FChildren; // in drawing order
    bool FCommonPart = false;
    bool FReloadInPlace = false;
    std::size_t FReloadIndex = 0;
};

} // namespace kredix
