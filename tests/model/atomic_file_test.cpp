/*
 * Runs the one-call writers and the streamed writer against real temporary folders and checks,
 * after each attempt, some mix of the result, the error text, the bytes at the target and the
 * names left beside it. The writers are wrapped as Writer values of one signature, so a single
 * loop can put several of them through the same scenario. A WatchedSteps object handed to a writer
 * is asked as each step comes up: 0 lets the step go ahead, an errno value makes it fail, and its
 * callback may also change the folder in the middle of a write.
 */
#include "model/atomic_file.h"
#include "support/qt_print.h"
#include "support/watched_steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace skalorin::model;

namespace {
// A file that cannot be opened reads as the marker "<missing>", which keeps it apart from an empty
// file.
QByteArray contents(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes straight to the name, so it can play another program. A failed ASSERT here returns from
// this helper only; the calling test runs on.
void put(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Every name in the folder, hidden ones too: a failed write leaves no temporary file behind.
QStringList names(const QString &folder) {
  // Sorted by name so that the list can be compared with a literal one. QDir::System is what makes
  // a dangling link show up.
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
}

// Expected reasons are built from the errno at run time, so the tests do not depend on the wording
// of the system's messages.
QString systemText(int err) {
  return qt_error_string(err);
}

using Writer = std::function<bool(const QString &, const QByteArray &, QString *, WriteSteps *)>;
// The tests refer to these wrappers by address, and one of them compares addresses to tell the
// replacing writers from the others, so each must stay a single named object.
const Writer replacing = [](const QString &p, const QByteArray &b, QString *e, WriteSteps *s) {
  return WriteFileAtomic(p, b, e, s);
};
const Writer creating = [](const QString &p, const QByteArray &b, QString *e, WriteSteps *s) {
  return WriteNewFileAtomic(p, b, e, s);
};
const Writer creatingFromParts = [](const QString &p, const QByteArray &b, QString *e, WriteSteps *s) {
  // Needs at least one byte, since first(1) of an empty view is out of range. "our bytes" is cut
  // into "o" and "ur bytes".
  const QByteArrayView parts[] = {QByteArrayView(b).first(1), QByteArrayView(b).sliced(1)};
  return WriteNewFileAtomic(p, parts, e, s);
};
// The bytes streamed a piece at a time: the first byte, then the rest.
bool streamIn(AtomicFileStream::Mode mode, const QString &p, const QByteArray &b, QString *e, WriteSteps *s) {
  AtomicFileStream stream(p, mode, s);
  stream.write(QByteArrayView(b).first(1));
  stream.write(QByteArrayView(b).sliced(1));
  return stream.commit(e);
}
const Writer streamedReplacing = [](const QString &p, const QByteArray &b, QString *e, WriteSteps *s) {
  return streamIn(AtomicFileStream::Mode::Replace, p, b, e, s);
};
const Writer streamedNew = [](const QString &p, const QByteArray &b, QString *e, WriteSteps *s) {
  return streamIn(AtomicFileStream::Mode::New, p, b, e, s);
};
} // namespace

TEST(AtomicFile, WritesWholeAndReplaces) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.txt");
  ASSERT_TRUE(WriteFileAtomic(path, "one"));
  // The "\r\n" must arrive unchanged, which rules out any translation of line ends.
  ASSERT_TRUE(WriteFileAtomic(path, "two\r\n"));
  EXPECT_EQ(contents(path), QByteArray("two\r\n"));
  EXPECT_EQ(names(dir.path()), QStringList{"a.txt"});
}

TEST(AtomicFile, FailedWriteKeepsNothingPartialAndSaysWhy) {
  QString error;
  // The folder does not exist, so not even a temporary file can be made and the reason is ENOENT.
  EXPECT_FALSE(WriteFileAtomic("/nonexistent-folder/x.txt", "x", &error));
  EXPECT_TRUE(error.contains(systemText(ENOENT))) << error.toStdString();
}

TEST(AtomicFile, NewFileRefusesAnExistingName) {
  QTemporaryDir dir;
  const QString path = dir.filePath("b.txt");
  ASSERT_TRUE(WriteNewFileAtomic(path, "first"));
  QString error;
  EXPECT_FALSE(WriteNewFileAtomic(path, "second", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(contents(path), QByteArray("first"));
  // A folder at the name counts as existing, too.
  EXPECT_FALSE(WriteNewFileAtomic(dir.path(), "x"));
  EXPECT_EQ(names(dir.path()), QStringList{"b.txt"});
}

TEST(AtomicFile, NewFileFromPartsJoinsThemInOrder) {
  QTemporaryDir dir;
  const QString path = dir.filePath("c.bin");
  // An empty part in the middle adds nothing and does not end the list.
  const QByteArrayView parts[] = {"ab", "", "cd"};
  ASSERT_TRUE(WriteNewFileAtomic(path, parts));
  EXPECT_EQ(contents(path), QByteArray("abcd"));
  EXPECT_FALSE(WriteNewFileAtomic(path, parts));
}

TEST(AtomicFile, ReplacingKeepsTheFilesPermissionsAndANewFileFollowsTheUmask) {
  QTemporaryDir dir;
  const QString path = dir.filePath("p.txt");
  put(path, "old");
  // 0640 differs from the 0644 that a new file gets under the common umask 022, so a mode that was
  // not carried over shows up there.
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
  ASSERT_TRUE(WriteFileAtomic(path, "new"));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  // 07777 strips the file type from st_mode and leaves the permission bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // A new file starts from 0666; taking away the bits of 027 leaves 0640. The umask belongs to the
  // whole process, so the old one is kept for putting back.
  const mode_t mask = ::umask(027);
  ASSERT_TRUE(WriteNewFileAtomic(dir.filePath("q.txt"), "new"));
  ::umask(mask);
  ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("q.txt")).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicFile, AFileTheUserMayNotWriteIsNotReplaced) {
  QTemporaryDir dir;
  const QString path = dir.filePath("r.kml");
  put(path, "read only");
  // Renaming over a file needs write permission on the folder only, so the system would allow the
  // replacement; the refusal has to come from looking at the file's own mode.
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
  // Root may write every file, so under root the write runs in a child that has dropped to an
  // ordinary user; the folder is opened to that user, so only the file's own mode stands in the way.
  const bool asRoot = ::geteuid() == 0;
  if (asRoot)
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
  // Without root there is no fork: child is 0 and the test process itself takes the branch below.
  const pid_t child = asRoot ? ::fork() : 0;
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first, because after setuid the process may no longer change it.
    if (asRoot && (::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(3);
    QString error;
    const bool written = WriteFileAtomic(path, "new", &error);
    const bool named = error.contains(qt_error_string(EACCES));
    // The child reports through its exit code and leaves by _exit, so no destructor runs in it;
    // QTemporaryDir's would delete the folder the parent still checks.
    if (asRoot)
      ::_exit(written ? 1 : named ? 0 : 2);
    EXPECT_FALSE(written);
    EXPECT_TRUE(named) << error.toStdString();
  } else {
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code to read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: replaced, 2: refused without the system's reason, 3: no user";
  }
  EXPECT_EQ(contents(path), QByteArray("read only"));
}

// A link at the target's name is never followed: neither the file it points to (beside it or in another
// folder) nor the link itself changes, and the reason says that the target is a link.
TEST(AtomicFile, NoWriteGoesThroughASymbolicLink) {
  QTemporaryDir dir, elsewhere;
  const QString inside = dir.filePath("2019-10-02_12-01-30.tlog");
  const QString outside = elsewhere.filePath("keep.txt");
  put(inside, "tlog bytes");
  put(outside, "outside bytes");
  struct Case {
    const char *name;
    const Writer *writer;
    QString linkTo;
  } cases[] = {
      {"replace, link to a file beside it", &replacing, inside},
      {"replace, link to a file in another folder", &replacing, outside},
      {"replace, dangling link", &replacing, dir.filePath("nothing")},
      {"new file, link to a file beside it", &creating, inside},
      {"new file, dangling link", &creating, dir.filePath("nothing")},
      {"streamed replace, link to a file in another folder", &streamedReplacing, outside},
      {"streamed new file, link to a file beside it", &streamedNew, inside},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString link = dir.filePath("2019-10-02_12-01-30.csv");
    // Removes the link of the round before, not the file it points to. In the first round there is
    // nothing to remove.
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(c.linkTo, link));
    QString error;
    EXPECT_FALSE((*c.writer)(link, "csv bytes", &error, nullptr));
    EXPECT_TRUE(error.contains(QStringLiteral("symbolischer Link"))) << error.toStdString();
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), QFileInfo(c.linkTo).absoluteFilePath());
    EXPECT_EQ(contents(inside), QByteArray("tlog bytes"));
    EXPECT_EQ(contents(outside), QByteArray("outside bytes"));
    // Writing through a dangling link would create the file it names.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nothing")));
  }
  EXPECT_EQ(names(dir.path()), (QStringList{"2019-10-02_12-01-30.csv", "2019-10-02_12-01-30.tlog"}));
}

// A file that another program creates between the write's start and its commit is kept, and the write
// says that it failed.
TEST(AtomicFile, NewFileNeverReplacesAFileCreatedDuringTheWrite) {
  for (const Writer *writer : {&creating, &creatingFromParts, &streamedNew}) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.gpx");
    // The file appears once the bytes are written but before they get their name, so a look at the
    // target at the start cannot notice it.
    WatchedSteps steps([&](WriteStep step, const QString &target) {
      if (step == WriteStep::Commit && target == path)
        put(path, "someone else's file");
      // Commit is let through, so the refusal comes from the real file system and not from a
      // made-up error.
      return 0;
    });
    QString error;
    EXPECT_FALSE((*writer)(path, "our bytes", &error, &steps));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contents(path), QByteArray("someone else's file"));
    EXPECT_EQ(names(dir.path()), QStringList{"out.gpx"});
  }
}

// A file system without unnamed files, without a rename that never replaces, or without hard links:
// each fallback still writes the file whole, leaves no temporary file and never replaces a file that
// appears during the write.
TEST(AtomicFile, EveryFallbackKeepsAFileCreatedDuringTheWrite) {
  // Each row takes away one more way to the target. The codes are those Linux gives for a missing
  // feature: EOPNOTSUPP or EISDIR for unnamed files, EINVAL or ENOSYS for the rename flag, EPERM
  // for hard links.
  const std::vector<std::pair<WriteStep, int>> lacks[] = {
      {{WriteStep::UnnamedFile, EOPNOTSUPP}},
      {{WriteStep::UnnamedFile, EOPNOTSUPP}, {WriteStep::RenameNoReplace, EINVAL}},
      {{WriteStep::UnnamedFile, EISDIR}, {WriteStep::RenameNoReplace, ENOSYS}, {WriteStep::HardLink, EPERM}},
  };
  for (const auto &lacking : lacks) {
    SCOPED_TRACE(lacking.size());
    // The second value says whether another program's file turns up at the commit.
    for (const auto &[writer, interloper] : {std::pair{&creating, false}, std::pair{&creating, true},
                                             std::pair{&streamedNew, false}, std::pair{&streamedNew, true}}) {
      QTemporaryDir dir;
      const QString path = dir.filePath("new.gpx");
      const bool intrudes = interloper; // clang 14 cannot capture a structured binding
      WatchedSteps steps([&](WriteStep step, const QString &) {
        if (intrudes && step == WriteStep::Commit)
          put(path, "someone else's file");
        for (const auto &[lacked, err] : lacking)
          if (step == lacked)
            return err;
        return 0;
      });
      QString error;
      EXPECT_EQ((*writer)(path, "our bytes", &error, &steps), !interloper);
      EXPECT_EQ(contents(path), interloper ? QByteArray("someone else's file") : QByteArray("our bytes"));
      EXPECT_EQ(names(dir.path()), QStringList{"new.gpx"});
      // The reason must be the existing file, not the errno that led to the fallback, such as
      // EPERM from the refused hard link.
      if (interloper)
        EXPECT_EQ(error, QStringLiteral("Datei existiert bereits"));
      // Without watched steps: what a fallback left behind must be an ordinary file that can be
      // replaced.
      ASSERT_TRUE(WriteFileAtomic(path, "replaced"));
      EXPECT_EQ(contents(path), QByteArray("replaced"));
      EXPECT_EQ(names(dir.path()), QStringList{"new.gpx"});
    }
  }
}

TEST(AtomicFile, EveryWriteSyncsTheFileAndThenItsFolder) {
  for (const Writer *writer : {&replacing, &creating, &creatingFromParts, &streamedReplacing, &streamedNew}) {
    QTemporaryDir dir;
    std::vector<WriteStep> taken;
    WatchedSteps steps([&](WriteStep step, const QString &) {
      // Relies on the order of the enumerators: the steps after FolderSync are particular ways of
      // creating or naming the file, which vary with the file system.
      if (step <= WriteStep::FolderSync)
        taken.push_back(step);
      return 0;
    });
    ASSERT_TRUE((*writer)(dir.filePath("f.txt"), "bytes", nullptr, &steps));
    // The bytes are synced before they get the name, or a crash could leave the name on incomplete
    // content; the folder sync then makes the name itself last. Bytes handed over in two pieces
    // still count as one Write.
    EXPECT_EQ(taken, (std::vector<WriteStep>{WriteStep::Create, WriteStep::Write, WriteStep::Sync,
                                             WriteStep::Commit, WriteStep::FolderSync}));
  }
}

// Whichever step fails, the write reports failure with the system's reason; before the commit an earlier
// file is left as it was and no temporary file stays behind.
TEST(AtomicFile, AFailedStepIsReportedWithTheSystemsReason) {
  struct Case {
    WriteStep step;
    int err;
    bool oldFileKept;
  } cases[] = {
      {WriteStep::Create, EACCES, true}, {WriteStep::Write, ENOSPC, true},    {WriteStep::Sync, EIO, true},
      {WriteStep::Commit, EDQUOT, true}, {WriteStep::FolderSync, EIO, false},
  };
  for (const Writer *writer : {&replacing, &creating, &streamedReplacing, &streamedNew}) {
    const bool replaces = writer == &replacing || writer == &streamedReplacing;
    for (const Case &c : cases) {
      SCOPED_TRACE(int(c.step));
      QTemporaryDir dir;
      const QString path = dir.filePath("t.kml");
      if (replaces)
        put(path, "old");
      WatchedSteps steps([&](WriteStep step, const QString &) { return step == c.step ? c.err : 0; });
      QString error;
      EXPECT_FALSE((*writer)(path, "new", &error, &steps));
      EXPECT_TRUE(error.contains(systemText(c.err))) << error.toStdString();
      if (c.oldFileKept) {
        // The writers of new files start without a target, so for them "kept" means that nothing
        // is there.
        EXPECT_EQ(contents(path), replaces ? QByteArray("old") : QByteArray("<missing>"));
        EXPECT_EQ(names(dir.path()), replaces ? QStringList{"t.kml"} : QStringList{});
      }
    }
  }
}

// A real write failure, with no step made to fail: the file-size limit makes the system refuse the bytes.
TEST(AtomicFile, AWriteTheSystemRefusesNamesItsReasonAndKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("big.csv");
  put(path, "old");
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  // Only the soft limit is lowered; an ordinary user could not raise a lowered hard limit again.
  small.rlim_cur = 4096;
  // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write return EFBIG instead.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  QString error;
  // 64 KiB against a limit of 4096 bytes. The result is kept for later, so that limit and signal
  // handling are restored before any check runs.
  const bool ok = WriteFileAtomic(path, QByteArray(64 * 1024, 'x'), &error);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(error.contains(systemText(EFBIG))) << error.toStdString();
  EXPECT_EQ(contents(path), QByteArray("old"));
  EXPECT_EQ(names(dir.path()), QStringList{"big.csv"});
}

TEST(AtomicFile, SameFileIsTheSameDeviceAndInodeWhateverItsName) {
  QTemporaryDir dir;
  const QString a = dir.filePath("a.tlog");
  put(a, "x");
  put(dir.filePath("b.tlog"), "x");
  ASSERT_EQ(::link(QFile::encodeName(a).constData(), QFile::encodeName(dir.filePath("hard.csv")).constData()),
            0);
  // Here links are followed, unlike in the writers: the soft link counts as the file it points to,
  // while b.tlog with equal bytes does not.
  ASSERT_TRUE(QFile::link(a, dir.filePath("soft.csv")));
  EXPECT_TRUE(IsSameFile(a, dir.filePath("hard.csv")));
  EXPECT_TRUE(IsSameFile(a, dir.filePath("soft.csv")));
  EXPECT_TRUE(IsSameFile(a, dir.path() + "/./a.tlog"));
  EXPECT_FALSE(IsSameFile(a, dir.filePath("b.tlog")));
  EXPECT_FALSE(IsSameFile(a, dir.filePath("missing.csv")));
  // A missing file has no device and inode, so it is not even the same as itself.
  EXPECT_FALSE(IsSameFile(dir.filePath("missing.csv"), dir.filePath("missing.csv")));
}

// A streamed file is the bytes in the order they came, however they were cut, also through the
// fallback that copies the temporary file into a new file under the target's name.
TEST(AtomicFile, AStreamedFileIsItsPiecesInOrder) {
  // Running numbers make the text differ from place to place, so a lost, doubled or swapped piece
  // changes the result.
  QByteArray whole;
  for (int i = 0; whole.size() < 3 * 1024 * 1024; ++i)
    whole += QByteArray::number(i) + ' ';
  // Neighbouring offsets bound one piece, so they must ascend: 0, 1, 7 give pieces of 1 and 6
  // bytes. The pair around 256 KiB makes an 8-byte piece across that mark, and the last piece is
  // about 2 MiB.
  const qsizetype cuts[] = {
      0, 1, 7, 4096, 256 * 1024 - 3, 256 * 1024 + 5, 1024 * 1024, 1024 * 1024 + 1, whole.size()};
  for (const bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace);
    QTemporaryDir dir;
    const QString path = dir.filePath("long.kml");
    WatchedSteps steps([&](WriteStep step, const QString &) {
      // Refusing all three ways leaves only the copy into a new file.
      return inPlace && step == WriteStep::UnnamedFile       ? EOPNOTSUPP
             : inPlace && step == WriteStep::RenameNoReplace ? EINVAL
             : inPlace && step == WriteStep::HardLink        ? EPERM
                                                             : 0;
    });
    AtomicFileStream stream(path, AtomicFileStream::Mode::New, &steps);
    for (std::size_t k = 1; k < std::size(cuts); ++k)
      stream.write(QByteArrayView(whole).sliced(cuts[k - 1], cuts[k] - cuts[k - 1]));
    EXPECT_FALSE(QFileInfo::exists(path)) << "nothing at the name before the commit";
    ASSERT_TRUE(stream.commit());
    EXPECT_EQ(contents(path), whole);
    EXPECT_EQ(names(dir.path()), QStringList{"long.kml"});
  }
}

// A stream that is not committed, or whose maker failed, leaves an earlier file as it was and nothing
// else; the maker's failure is the reason given.
TEST(AtomicFile, AStreamNotCommittedOrFailedByItsMakerLeavesNothing) {
  QTemporaryDir dir;
  const QString path = dir.filePath("t.kml");
  put(path, "old");
  {
    // The block ends the stream's life without a commit, so its destructor has to discard the 600
    // KiB.
    AtomicFileStream stream(path);
    stream.write(QByteArray(600 * 1024, 'x'));
  }
  EXPECT_EQ(contents(path), QByteArray("old"));
  EXPECT_EQ(names(dir.path()), QStringList{"t.kml"});

  AtomicFileStream stream(path);
  stream.write("new");
  stream.fail(WriteStep::Write, EIO);
  // A write after the failure must neither clear it nor change its reason.
  stream.write("more");
  EXPECT_TRUE(stream.failed());
  QString error;
  EXPECT_FALSE(stream.commit(&error));
  EXPECT_EQ(error, "Schreiben fehlgeschlagen: " + systemText(EIO));
  EXPECT_EQ(contents(path), QByteArray("old"));
  // The stream is still alive here, so the failed commit, not the destructor, has removed the
  // temporary file.
  EXPECT_EQ(names(dir.path()), QStringList{"t.kml"});
}
