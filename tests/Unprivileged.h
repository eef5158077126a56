#pragma once
// Runs part of a test as an ordinary user. No file mode stops root, so a test of what a mode
// refuses would pass or fail for nothing when the tests run as root (as CI runs them): for the
// life of a TUnprivilegedScope the process's effective user and group are "nobody" (every thread
// of it: the C library changes them all), and root's saved identity brings root back at the
// scope's end. Run by an ordinary user, the test is unprivileged already and nothing changes.
// A folder the scope's user must write is given to it first with GiveToScopeUser.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

#include <vector>

namespace kredix::test {

class TUnprivilegedScope {
public:
    TUnprivilegedScope()
    {
        if (::geteuid() != 0) {
            FUnprivileged = true;
            return;
        }
        const int count = ::getgroups(0, nullptr);
        FGroups.resize(std::size_t(count > 0 ? count : 0));
        if (count > 0 && ::getgroups(count, FGroups.data()) != count)
            return;
        const gid_t group = ScopeGroup();
        if (::setgroups(1, &group) != 0)
            return;
        FSwitched = true;
        FUnprivileged = ::setegid(group) == 0 && ::seteuid(ScopeUser()) == 0;
    }
    ~TUnprivilegedScope()
    {
        if (!FSwitched)
            return;
        const bool back = ::seteuid(0) == 0 && ::setegid(0) == 0
                          && ::setgroups(FGroups.size(), FGroups.empty() ? nullptr : FGroups.data()) == 0;
        if (!back)
            ADD_FAILURE() << "the test could not become root again";
    }
    TUnprivilegedScope(const TUnprivilegedScope&) = delete;
    TUnprivilegedScope& operator=(const TUnprivilegedScope&) = delete;

    // False when the process is root and could not leave it (the test then skips).
    bool IsUnprivileged() const { return FUnprivileged; }

    // Makes the path the scope user's own when the tests run as root, so that it can write there.
    static bool GiveToScopeUser(const QString& path)
    {
        return ::geteuid() != 0 || ::chown(QFile::encodeName(path).constData(), ScopeUser(), ScopeGroup()) == 0;
    }

private:
    static uid_t ScopeUser()
    {
        const passwd* nobody = ::getpwnam("nobody");
        return nobody ? nobody->pw_uid : kNobody;
    }
    static gid_t ScopeGroup()
    {
        const passwd* nobody = ::getpwnam("nobody");
        return nobody ? nobody->pw_gid : kNobody;
    }

    static constexpr unsigned kNobody = 65534;
    std::vector<gid_t> FGroups;
    bool FSwitched = false;
    bool FUnprivileged = false;
};

// Why a test skips when it cannot run as an ordinary user.
inline constexpr char kNoOrdinaryUser[] = "the test runs as root and could not become \"nobody\"";

} // namespace kredix::test
