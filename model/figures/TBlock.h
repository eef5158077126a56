#pragma once
// TBlock: a group with a name, as block files hold it and block libraries insert it. It also
// keeps the page corners of the drawing it was saved from, so that inserting it into a drawing
// with other corners flips its members into place (TFigure::ZeroChanged).
//
// Record: the group's record, then 180 the block name, 95 and 96 the vertical and horizontal
// zero corners of the figure; tags 181 to 219 are read and ignored. A record without the name or
// either corner was cut short and does not read whole.

#include "model/figures/TFigureGrp.h"

namespace kredix {

class TBlock : public TFigureGrp {
public:
    static constexpr std::uint8_t kTagBlockName = 180;
    static constexpr std::uint8_t kTagVerticalZero = 95;
    static constexpr std::uint8_t kTagHorizontalZero = 96;

    using TFigureGrp::TFigureGrp;

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    const QString& GetBlockName() const { return FBlockName; }
    void SetBlockName(const QString& name) { FBlockName = name; }
    std::int32_t GetStoredVerticalZero() const { return FStoredVerticalZero; }
    std::int32_t GetStoredHorizontalZero() const { return FStoredHorizontalZero; }

    // The block name followed by the handle; the members are renamed too.
    QString GetName() override;
    void SaveToStream(TRecordWriter& writer) const override;
    void ReadProperty(const TRecordField& field) override;

protected:
    void ResetClassProperties() override;
    // The block name and both zero corners were there: the fields behind the members, so a
    // block cut short anywhere does not read whole.
    bool ClassPartWhole() const override;

private:
    static constexpr std::uint8_t kBlockNameRead = 1;
    static constexpr std::uint8_t kVerticalZeroRead = 2;
    static constexpr std::uint8_t kHorizontalZeroRead = 4;

    QString FBlockName;
    std::uint8_t FFieldsRead = 0; // which of the block's own fields the record held
    std::int32_t FStoredVerticalZero = 0;
    std::int32_t FStoredHorizontalZero = 0;
};

} // namespace kredix
