#include "commandline.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Unbuffered below the stream, so a failed write is seen at the flush
    // below and not lost in a buffer at exit.
    QFile standardOutput;
    standardOutput.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    QTextStream out(&standardOutput);
    QTextStream err(stderr);
    const int status = runCommandLine(QCoreApplication::arguments(), out, err);
    out.flush();
    if (out.status() != QTextStream::Ok || standardOutput.error() != QFileDevice::NoError) {
        err << "twentyone-sim: the output could not be written: " << standardOutput.errorString() << '\n';
        return OutputFailed;
    }
    return status;
}
