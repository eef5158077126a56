#pragma once
// The reasons the system gives for a failed file or device operation, as the user reads them: a
// Polish sentence fragment for each error number the programs' readers and writers meet, and the
// number itself for any other. The system's own texts are English and are never shown. The
// readers and writers add their own words for the reasons whose meaning depends on the direction
// (permission to read or to write, a missing file or folder).

#include <QString>

namespace kredix {

QString SystemErrorText(int errorNumber);

} // namespace kredix
