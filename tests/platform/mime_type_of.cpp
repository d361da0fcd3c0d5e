// Prints the MIME type the desktop's database gives each file name argument,
// one per line; run as a child process by the association tests, so that the
// database is read fresh from the folders in its environment.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QMimeDatabase database;
    for (const QString& name : app.arguments().mid(1))
        out << database.mimeTypeForFile(name, QMimeDatabase::MatchExtension).name() << '\n';
    return 0;
}
