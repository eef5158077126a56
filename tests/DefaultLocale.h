#pragma once
// The locale a test's widgets are made under: TDefaultLocale sets Qt's default locale for its
// scope (every widget made meanwhile takes it) and puts the one before back. kNumberLocales are
// the two a number box must read alike: C, where a comma is Qt's thousands separator, and Polish,
// where the decimal mark is a comma and a point means nothing.

#include <QLocale>

namespace kredix::test {

class TDefaultLocale {
public:
    explicit TDefaultLocale(const QLocale& locale) : FBefore(QLocale()) { QLocale::setDefault(locale); }
    ~TDefaultLocale() { QLocale::setDefault(FBefore); }
    TDefaultLocale(const TDefaultLocale&) = delete;
    TDefaultLocale& operator=(const TDefaultLocale&) = delete;

private:
    QLocale FBefore;
};

inline const char* const kNumberLocales[] = {"C", "pl_PL"};

} // namespace kredix::test
