#pragma once
// TSkippedEntities: the entity types a DXF translation passed over, each with its count, in the
// order first met, and the message that names them after the import. At most kMaxKinds types are
// named one by one; entities of further types are counted together, so that a file of made-up
// type names makes a message of bounded length.

#include <QByteArrayView>
#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace kdraw {

class TSkippedEntities {
public:
    static constexpr std::size_t kMaxKinds = 16;

    void Count(QByteArrayView typeName);
    bool IsEmpty() const { return FKinds.empty() && FOthers == 0; }

    // What to tell the user after an import that drew nothing (why not) or that passed entities
    // over (which); empty when there is nothing to tell.
    QString Notice(bool drewNothing) const;

private:
    QString List() const;

    std::vector<std::pair<QString, long long>> FKinds;
    long long FOthers = 0;
};

} // namespace kdraw
