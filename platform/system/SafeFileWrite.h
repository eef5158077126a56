#pragma once
// Writes a whole file so that it is never seen half-written: the bytes go to a temporary file
// beside the target with unbuffered writes, each checked, are flushed to the disk and checked
// again, and only then does the temporary file take the target's name. A crash, a full disk or a
// failed write leaves the old file as it was. A temporary file that a killed or crashed write left
// behind is removed by the next write of the same target, before it writes, so that a leftover
// that filled the disk does not block the save: only files of the writer's own name for that
// target (the target's name, the mark ".~kredix-", a base-36 number, ".tmp"; for a name too long
// to take 20 bytes more, the name cut, the mark, a hash of the whole name, "-", the number,
// ".tmp"), which no user's file carries, and that no running write holds. An existing file the
// user may not write (marked read-only to protect it) is refused, though its folder would let
// the temporary file take its name. Every program file the programs write goes through here.
// Safe on any thread (it touches nothing but the file system).

#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace kredix {

// True once the bytes are the file's content on disk; false, the old file untouched and no
// temporary file left, otherwise, with the reason in Polish in error when given.
bool WriteFileSafely(const QString& fileName, QByteArrayView bytes, QString* error = nullptr);

// The reason for a failed write as the user reads it, in Polish for every error number.
QString WriteFailureReason(int errorNumber);

// The steps of a safe write at which a test can make it fail.
enum class TWriteStep : std::uint8_t { wsCreate = 0, wsWrite = 1, wsSync = 2, wsRename = 3 };

// For tests: while an object lives, every safe write in the process fails at the given step with
// the given error number, as a full disk or a broken device would make it fail. One at a time.
class TInjectedWriteFault {
public:
    TInjectedWriteFault(TWriteStep step, int errorNumber);
    ~TInjectedWriteFault();
    TInjectedWriteFault(const TInjectedWriteFault&) = delete;
    TInjectedWriteFault& operator=(const TInjectedWriteFault&) = delete;
};

} // namespace kredix
