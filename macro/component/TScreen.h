#pragma once
// The object scripts know as "Screen". It has no members of its own here; it is registered so
// that scripts may name it and host routines may act on it.

#include <QObject>

namespace kredix {

class TScreen : public QObject {
    Q_OBJECT

public:
    // The one screen object of the program.
    static TScreen* Instance();
};

} // namespace kredix
