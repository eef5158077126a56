#pragma once
// The base of the program's own exceptions: a user-facing message in a QString. what() gives
// the same text in UTF-8 for code that only knows std::exception.

#include <QByteArray>
#include <QString>
#include <exception>

namespace kredix {

class Exception : public std::exception {
public:
    explicit Exception(const QString& message);

    const QString& Message() const { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

} // namespace kredix
