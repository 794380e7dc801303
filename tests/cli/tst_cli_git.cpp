/*
 * Tests quillet-tool's merge3 command on its own, through git as a merge driver and diff textconv,
 * and the git setup done by install-git. merge3Command writes fixed BASE and OURS tables plus a
 * per-row THEIRS into a TableFixture folder. It then runs the tool from inside that folder and
 * checks the exit status, the merged table and standard error. The git tests build a
 * GitRepository, which shuts out user and system git configuration and puts the built tool first
 * on PATH. From there they commit, branch, diff or merge, so git itself calls the tool. readTable
 * reads every result back and returns an "unreadable" entry instead of failing, so a wrong
 * comparison shows which file was missing.
 */
#include "formats/binaryformat.h"
#include "formats/jsonformat.h"
#include "table/stringtable.h"
#include "tablefixture.h"
#include "testbytes.h"
#include "testfixtures.h"
#include "toolprocess.h"
#include "workingfolderguard.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The line install-git must add to .gitattributes; the expected files below end it with a newline.
const QString attributesLine = u"*.txt.strings.bin diff=quillet merge=quillet"_s;
// The table every repository commits; its ending matches the pattern in attributesLine, so git
// sends it through the quillet driver and textconv.
const QString table = u"app.txt.strings.bin"_s;

// A git repository in a temporary folder, beside a home of its own, so that neither the user's
// configuration nor the system's reaches it; the built quillet-tool comes first on the PATH, where
// git looks for the programs it is configured to run.
class GitRepository
{
public:
    GitRepository()
    {
        // HOME and XDG_CONFIG_HOME point inside the temporary folder, so `git config --global`
        // lands there; installGitGlobal relies on this.
        environment.insert(u"HOME"_s, home());
        environment.insert(u"XDG_CONFIG_HOME"_s, home() + u"/.config"_s);
        environment.insert(u"GIT_CONFIG_NOSYSTEM"_s, u"1"_s);
        // Outside a repository of its own, git finds none above the temporary folder either.
        environment.insert(u"GIT_CEILING_DIRECTORIES"_s, dir.path());
        // Entries are joined with ":", so this assumes a POSIX PATH. With the tool folder first,
        // the plain name quillet-tool in git's config runs the built tool.
        environment.insert(u"PATH"_s, toolFolder() + u":"_s + environment.value(u"PATH"_s));
        // Only folders are made here; the work folder becomes a repository later, through create
        // or an explicit git init.
        QDir(dir.path()).mkpath(u"home/.config"_s);
        QDir(dir.path()).mkpath(u"work"_s);
    }

    // Makes the work folder a repository with a first commit of `entries` as the table.
    bool create(const EntryList &entries)
    {
        // The chain stops at the first failing step. install-git needs an initialised work tree,
        // so it runs after init. The branch is named main because gitMerge checks main out again.
        return git({u"init"_s, u"-q"_s, u"-b"_s, u"main"_s}).exitCode == 0 &&
               git({u"config"_s, u"user.name"_s, u"Test"_s}).exitCode == 0 &&
               git({u"config"_s, u"user.email"_s, u"test@example.org"_s}).exitCode == 0 &&
               tool({u"install-git"_s}).exitCode == 0 && commitTable(entries, u"base"_s);
    }

    bool commitTable(const EntryList &entries, const QString &message)
    {
        // Stores the table as binary in the work folder. `add -A` also stages the .gitattributes
        // written by install-git when this is the first commit.
        return storeTable(path(table), entries) && git({u"add"_s, u"-A"_s}).exitCode == 0 &&
               git({u"commit"_s, u"-q"_s, u"-m"_s, message}).exitCode == 0;
    }

    ToolRun git(const QStringList &arguments) const { return run(u"git"_s, arguments); }
    ToolRun tool(const QStringList &arguments) const
    {
        return run(toolFolder() + u"/quillet-tool"_s, arguments);
    }
    ToolRun run(const QString &program, const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(work());
        process.start(program, arguments);
        ToolRun result;
        // Waits at most 60 seconds. On a timeout, a crash or a failed start, the ToolRun comes
        // back without exit code or output read from the process.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    QString home() const { return dir.filePath(u"home"_s); }
    QString work() const { return dir.filePath(u"work"_s); }
    QString path(const QString &name) const { return QDir(work()).filePath(name); }

    // Public so a test can change it before running anything, as installGitFails narrows PATH. It
    // starts from the system environment, so other variables pass through.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

private:
    // Holds both home and work and is removed with the GitRepository.
    QTemporaryDir dir;
};

bool hasGit()
{
    // Searches the test process's own PATH, not the repository's environment.
    return !QStandardPaths::findExecutable(u"git"_s).isEmpty();
}
const char noGit[] = "git is not installed (scripts/deps installs it)";

// The entries of a JSON file, or else of a binary one; "unreadable" and its name when it cannot
// be read.
EntryList readTable(const QString &path)
{
    StringTable table;
    // A ".json" ending selects the JSON reader. Anything else is read as binary, including
    // git-style names such as "A".
    const bool read = path.endsWith(u".json"_s) ? readJsonTable(path, table).ok
                                                : readBinaryTable(path, table, false).ok;
    // For example, when "out.json" was never written, the result is {{"unreadable", "out.json"}},
    // which is what the "unreadable THEIRS" row expects.
    return read ? entriesOf(table) : EntryList{{u"unreadable"_s, QFileInfo(path).fileName()}};
}

} // namespace

// merge3 on its own and as git's merge driver, and git set up by install-git.
class TestCliGit : public QObject
{
    Q_OBJECT

private slots:
    // merge3 given BASE, OURS and THEIRS as JSON tables "base.json", "ours.json" and
    // "theirs.json", or as binary ones in "O", "A" and "B", named without an ending as git names
    // them; an empty "empty" file; its table read back from OUTPUT ("-": standard output, in JSON).
    void merge3Command_data()
    {
        // Rows vary only THEIRS; BASE (a=1, b=2) and OURS (a=one, b=2) are fixed in merge3Command.
        QTest::addColumn<EntryList>("theirs");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("status");
        QTest::addColumn<EntryList>("merged");
        QTest::addColumn<QByteArray>("message"); // what standard error holds

        // OURS changed a and THEIRS changed b, so the merge takes both changes: a=one, b=two.
        const EntryList clean{{u"a"_s, u"1"_s}, {u"b"_s, u"two"_s}};
        const EntryList merged{{u"a"_s, u"one"_s}, {u"b"_s, u"two"_s}};
        const QStringList jsonFiles{u"base.json"_s, u"ours.json"_s, u"theirs.json"_s};
        const QStringList toOut{u"-o"_s, u"out.json"_s};
        QTest::newRow("clean") << clean << jsonFiles + toOut << u"out.json"_s << 0 << merged
                               << QByteArray();
        // Both sides changed a, to "one" and "uno". The status is 1, OURS's value is kept, and b
        // still comes from THEIRS.
        QTest::newRow("conflict")
            << EntryList{{u"a"_s, u"uno"_s}, {u"b"_s, u"two"_s}} << jsonFiles + toOut
            << u"out.json"_s << 1 << merged
            << QByteArray("quillet-tool: ours.json: a: conflict: base \"1\", ours \"one\", "
                          "theirs \"uno\"; ours kept");
        // Without -o, the merge goes to standard output in the format of OURS, which is JSON here.
        QTest::newRow("standard output in OURS's format")
            << clean << jsonFiles << u"-"_s << 0 << merged << QByteArray();
        // With nothing in BASE, each side's keys count as additions. OURS gives a=one and b=2,
        // THEIRS adds c=3, and nothing conflicts.
        QTest::newRow("an empty BASE file")
            << EntryList{{u"c"_s, u"3"_s}}
            << QStringList{u"empty"_s, u"ours.json"_s, u"theirs.json"_s} + toOut << u"out.json"_s
            << 0 << EntryList{{u"a"_s, u"one"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}}
            << QByteArray();
        // Mirrors the driver line "merge3 %O %A %B -o %A --name %P": binary files without endings,
        // the result written over A, and the format taken from --name.
        QTest::newRow("names without an ending, as git gives them")
            << clean << QStringList{u"O"_s,
                                    u"A"_s,
                                    u"B"_s,
                                    u"-o"_s,
                                    u"A"_s,
                                    u"--name"_s,
                                    u"sub/app.txt.strings.bin"_s}
            << u"A"_s << 0 << merged << QByteArray();
        // "app.png" names no table format, so the tool stops with status 2. A is left holding
        // OURS.
        QTest::newRow("no table's ending in --name")
            << clean << QStringList{u"O"_s, u"A"_s, u"B"_s, u"--name"_s, u"app.png"_s} << u"A"_s
            << 2 << EntryList{{u"a"_s, u"one"_s}, {u"b"_s, u"2"_s}}
            << QByteArray("quillet-tool: app.png: --name: unknown format");
        // Only the message prefix is fixed. The output file is never written, so readTable reports
        // it unreadable.
        QTest::newRow("unreadable THEIRS")
            << clean << QStringList{u"base.json"_s, u"ours.json"_s, u"missing.json"_s} + toOut
            << u"out.json"_s << 2 << EntryList{{u"unreadable"_s, u"out.json"_s}}
            << QByteArray("quillet-tool: missing.json: ");
    }

    void merge3Command()
    {
        QFETCH(EntryList, theirs);
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(int, status);
        QFETCH(EntryList, merged);
        QFETCH(QByteArray, message);

        // Each table is written both as JSON and as binary, so the arguments of any row find their
        // files.
        const TableFixture files;
        const EntryList base{{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}};
        const EntryList ours{{u"a"_s, u"one"_s}, {u"b"_s, u"2"_s}};
        QVERIFY(!files.write(u"base.json"_s, base).isEmpty());
        QVERIFY(!files.write(u"ours.json"_s, ours).isEmpty());
        QVERIFY(!files.write(u"theirs.json"_s, theirs).isEmpty());
        QVERIFY(storeTable(files.path(u"O"_s), base));
        QVERIFY(storeTable(files.path(u"A"_s), ours));
        QVERIFY(storeTable(files.path(u"B"_s), theirs));
        // An empty byte array gives a file with no content at all, for the empty-BASE row.
        QVERIFY(!files.writeBytes(u"empty"_s, {}).isEmpty());

        // Relative names, as git gives them, so the messages name the files as the test does.
        WorkingFolderGuard folder;
        QVERIFY(folder.enter(files.folder()));
        const ToolRun run = runTool(QStringList{u"merge3"_s} + arguments);
        QCOMPARE(run.exitCode, status);
        // Standard output is saved under a ".json" name so readTable parses it as JSON.
        if (output == u"-")
            QVERIFY(!files.writeBytes(u"stdout.json"_s, run.out).isEmpty());
        QCOMPARE(readTable(files.path(output == u"-" ? u"stdout.json"_s : output)), merged);
        // An empty expected message demands a silent standard error; otherwise the message must
        // appear in it. The error text is shown on failure.
        QVERIFY2(message.isEmpty() ? run.err.isEmpty() : run.err.contains(message),
                 run.err.constData());
    }

    void installGitWritesOnce_data()
    {
        QTest::addColumn<QByteArray>("attributes"); // "-": no .gitattributes
        QTest::addColumn<QByteArray>("expected");

        const QByteArray line = attributesLine.toUtf8() + '\n';
        QTest::newRow("no .gitattributes") << QByteArray("-") << line;
        // The last line has no newline, so install-git must end it before appending its own line.
        QTest::newRow("other lines, the last unended")
            << QByteArray("*.png binary\n*.svg text") << "*.png binary\n*.svg text\n" + line;
        // The line is already present, mid-file, so the file must stay byte for byte the same.
        QTest::newRow("the line already there") << "*.png binary\n" + line + "*.svg text\n"
                                                << "*.png binary\n" + line + "*.svg text\n";
    }

    // Runs install-git twice. The second run must report each setting as "already" there and leave
    // .git/config and .gitattributes unchanged.
    void installGitWritesOnce()
    {
        if (!hasGit())
            QSKIP(noGit);
        QFETCH(QByteArray, attributes);
        QFETCH(QByteArray, expected);

        GitRepository repository;
        // A bare git init rather than create, so this is install-git's first run in the
        // repository.
        QCOMPARE(repository.git({u"init"_s, u"-q"_s}).exitCode, 0);
        const QString attributesPath = repository.path(u".gitattributes"_s);
        if (attributes != "-")
            QVERIFY(writeWholeFile(attributesPath, attributes));

        ToolRun run = repository.tool({u"install-git"_s});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("set merge.quillet.driver = quillet-tool merge3"),
                 run.out.constData());
        QCOMPARE(readWholeFile(attributesPath), expected);
        // `git config --get` prints the value followed by a newline. %O, %A, %B and %P are git's
        // placeholders for the base, current and other files and the path.
        const std::pair<QString, QByteArray> settings[] = {
            {u"diff.quillet.textconv"_s, "quillet-tool dump --\n"},
            {u"merge.quillet.name"_s, "Quillet table merge\n"},
            {u"merge.quillet.driver"_s, "quillet-tool merge3 %O %A %B -o %A --name %P\n"}};
        for (const auto &[name, value] : settings)
            QCOMPARE(repository.git({u"config"_s, u"--local"_s, u"--get"_s, name}).out, value);

        // A snapshot of the config, compared after the second run.
        const QByteArray config = readWholeFile(repository.path(u".git/config"_s));
        run = repository.tool({u"install-git"_s});
        QCOMPARE(run.exitCode, 0);
        // trimmed drops the final newline, so the split leaves no empty last element to fail the
        // check.
        for (const QByteArray &line : run.out.trimmed().split('\n'))
            QVERIFY2(line.startsWith("already "), line.constData());
        QCOMPARE(readWholeFile(repository.path(u".git/config"_s)), config);
        QCOMPARE(readWholeFile(attributesPath), expected);
    }

    // The work folder is never a repository. With --global the settings go to the isolated home's
    // config, and no .gitattributes is written.
    void installGitGlobal()
    {
        if (!hasGit())
            QSKIP(noGit);
        GitRepository repository;
        const ToolRun run = repository.tool({u"install-git"_s, u"--global"_s});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(
            repository.git({u"config"_s, u"--global"_s, u"--get"_s, u"diff.quillet.textconv"_s})
                .out,
            "quillet-tool dump --\n");
        QVERIFY(!QFile::exists(repository.path(u".gitattributes"_s)));
    }

    void installGitFails_data()
    {
        QTest::addColumn<bool>("gitOnPath");
        QTest::addColumn<QByteArray>("message");

        // The work folder was never initialised, and GIT_CEILING_DIRECTORIES stops git's search
        // upward.
        QTest::newRow("outside a repository") << true << QByteArray("not in a git work tree");
        // PATH holds only the tool folder, so the tool cannot find git. The tool itself is still
        // started by its full path.
        QTest::newRow("git missing") << false << QByteArray("cannot run git");
    }

    void installGitFails()
    {
        QFETCH(bool, gitOnPath);
        QFETCH(QByteArray, message);
        // Only the row that needs git is skipped when git is missing.
        if (gitOnPath && !hasGit())
            QSKIP(noGit);

        GitRepository repository;
        if (!gitOnPath)
            repository.environment.insert(u"PATH"_s, toolFolder());
        const ToolRun run = repository.tool({u"install-git"_s});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), run.err.constData());
        QVERIFY(!QFile::exists(repository.path(u".gitattributes"_s)));
    }

    // Each branch changes the table made on main; main merges the other branch with git.
    // git shows a changed table as changed {key}value lines, whatever its name, even one that
    // begins like an option.
    void gitDiff_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << table;
        QTest::newRow("like an option") << u"-o.txt.strings.bin"_s;
    }

    void gitDiff()
    {
        if (!hasGit())
            QSKIP(noGit);
        QFETCH(QString, name);

        GitRepository repository;
        // For the "plain" row, name equals table, so the store below rewrites the table committed
        // by create.
        QVERIFY(repository.create({{u"a"_s, u"1"_s}}));
        QVERIFY(storeTable(repository.path(name), {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}}));
        QCOMPARE(repository.git({u"add"_s, u"-A"_s}).exitCode, 0);
        QCOMPARE(repository.git({u"commit"_s, u"-q"_s, u"-m"_s, u"table"_s}).exitCode, 0);
        QVERIFY(storeTable(repository.path(name), {{u"a"_s, u"1"_s}, {u"b"_s, u"two"_s}}));

        // git diff runs "quillet-tool dump --" on both versions. The "--" keeps a name such as
        // "-o.txt.strings.bin" from being read as an option.
        const ToolRun run = repository.git({u"diff"_s});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY2(run.out.contains("\n-{b}2\n+{b}two\n"), run.out.constData());
    }

    void gitMerge_data()
    {
        QTest::addColumn<EntryList>("ours");
        QTest::addColumn<EntryList>("theirs");
        QTest::addColumn<EntryList>("merged");
        QTest::addColumn<QByteArray>("conflict"); // empty: the merge succeeds

        // OURS changes a; THEIRS changes b and adds d. Every change lands without a conflict.
        QTest::newRow("different keys")
            << EntryList{{u"a"_s, u"one"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}}
            << EntryList{{u"a"_s, u"1"_s}, {u"b"_s, u"two"_s}, {u"c"_s, u"3"_s}, {u"d"_s, u"4"_s}}
            << EntryList{{u"a"_s, u"one"_s}, {u"b"_s, u"two"_s}, {u"c"_s, u"3"_s}, {u"d"_s, u"4"_s}}
            << QByteArray();
        // Both sides change b, so OURS's "two" is kept and reported. c changed only in THEIRS, so
        // "tres" is taken. The message names the path git passes as --name.
        QTest::newRow("the same key differently")
            << EntryList{{u"a"_s, u"1"_s}, {u"b"_s, u"two"_s}, {u"c"_s, u"3"_s}}
            << EntryList{{u"a"_s, u"1"_s}, {u"b"_s, u"deux"_s}, {u"c"_s, u"tres"_s}}
            << EntryList{{u"a"_s, u"1"_s}, {u"b"_s, u"two"_s}, {u"c"_s, u"tres"_s}}
            << QByteArray("quillet-tool: app.txt.strings.bin: b: conflict: base \"2\", ours "
                          "\"two\", theirs \"deux\"; ours kept");
    }

    void gitMerge()
    {
        if (!hasGit())
            QSKIP(noGit);
        QFETCH(EntryList, ours);
        QFETCH(EntryList, theirs);
        QFETCH(EntryList, merged);
        QFETCH(QByteArray, conflict);

        GitRepository repository;
        // Base a=1, b=2, c=3 is committed on main. THEIRS goes on branch other, then OURS on main,
        // and main merges other, so git calls the merge driver.
        QVERIFY(repository.create({{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}}));
        QCOMPARE(repository.git({u"checkout"_s, u"-q"_s, u"-b"_s, u"other"_s}).exitCode, 0);
        QVERIFY(repository.commitTable(theirs, u"theirs"_s));
        QCOMPARE(repository.git({u"checkout"_s, u"-q"_s, u"main"_s}).exitCode, 0);
        QVERIFY(repository.commitTable(ours, u"ours"_s));

        const ToolRun run = repository.git({u"merge"_s, u"-m"_s, u"merged"_s, u"other"_s});
        // Checked in both cases, since the driver writes its result over %A even when it reports a
        // conflict.
        QCOMPARE(readTable(repository.path(table)), merged);
        if (conflict.isEmpty()) {
            QVERIFY2(run.exitCode == 0, QByteArray(run.out + run.err).constData());
            // Empty porcelain output means the merge commit was made with nothing left unmerged.
            QVERIFY(repository.git({u"status"_s, u"--porcelain"_s}).out.isEmpty());
        } else {
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.out.contains("CONFLICT (content): Merge conflict in app.txt.strings.bin"),
                     run.out.constData());
            QVERIFY2(run.err.contains(conflict), run.err.constData());
            // --diff-filter=U lists unmerged paths, which must be the table alone.
            QCOMPARE(repository.git({u"diff"_s, u"--name-only"_s, u"--diff-filter=U"_s}).out,
                     table.toUtf8() + '\n');
        }
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestCliGit)
#include "tst_cli_git.moc"
