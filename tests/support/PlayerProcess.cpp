/*
 * Runs act in a forked child on Unix and brings its outcome back over a pipe. The child writes
 * result, reason and what act saw through a QDataStream, then exits. The parent reads to end of
 * file, waits for the child and reads the three values back in the same order. Anything short of a
 * clean exit with a whole answer is Failed.
 */
#include "support/PlayerProcess.h"

#include <QByteArray>
#include <QDataStream>
#include <QFile>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

[[noreturn]] void finish(int pipe, PlayerRun::Result result, const QString &reason,
                         const QStringList &seen = {})
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << int(result) << reason << seen;
    // write may take only part of the bytes, so it is called until all are sent; on an error the
    // rest is lost and the parent gets a short answer.
    for (qsizetype done = 0; done < out.size();) {
        const ssize_t n = ::write(pipe, out.constData() + done, std::size_t(out.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    ::close(pipe);
    // No destructors: the test's temporary folders belong to the parent.
    _exit(0);
}

} // namespace

PlayerRun PlayerRun::run(const std::function<QString()> &prepare, const std::function<QStringList()> &act)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return {Result::Failed, QStringLiteral("no pipe to the child"), {}};
    const pid_t child = fork();
    if (child < 0)
        return {Result::Failed, QStringLiteral("could not fork"), {}};
    if (child == 0) {
        ::close(ends[0]);
        const QString notHere = prepare();
        if (!notHere.isEmpty())
            finish(ends[1], Result::Skipped, notHere);
        // Groups first, then the group, then the user: once the user is no longer root the other
        // two can no longer be changed.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(NoGroup) != 0 || setuid(Nobody) != 0))
            finish(ends[1], Result::Skipped,
                   QStringLiteral("Running as root and unable to give up its rights."));
        finish(ends[1], Result::Ran, QString(), act());
    }
    ::close(ends[1]);
    QByteArray got;
    char block[4096];
    for (ssize_t n; (n = ::read(ends[0], block, sizeof block)) != 0;) {
        if (n < 0)
            break;
        got.append(block, n);
    }
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    PlayerRun run;
    int result = int(Result::Failed);
    QDataStream stream(got);
    stream >> result >> run.reason >> run.seen;
    // finish always exits with 0, so another status means the child ended some other way, such as
    // by a signal inside act.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || stream.status() != QDataStream::Ok)
        return {
            Result::Failed, QStringLiteral("the child ended without an answer (status %1)").arg(status), {}};
    run.result = Result(result);
    return run;
}

#else

PlayerRun PlayerRun::run(const std::function<QString()> &, const std::function<QStringList()> &)
{
    return {
        Result::Skipped, QStringLiteral("gives up root's rights in a forked child, which only Unix has"), {}};
}

#endif

// The owner may do anything; group and others may read and enter but not write.
void openToPlayers(const QString &folder)
{
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}
