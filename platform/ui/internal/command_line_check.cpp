#include "platform/ui/internal/command_line_check.h"

#include <QCommandLineParser>
#include <cstdio>

#include "platform/ui/command_line_info.h"
#include "platform/ui/win_app.h"

namespace {

int UsageError(const QString& error, const CommandLineTexts& texts) {
    std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(error), texts.lpszUsageHint);
    return 1;
}

// The option as it was typed: one letter after one dash, a word after two.
QString Typed(const QString& name) {
    return (name.size() == 1 ? "-" : "--") + name;
}

}  // namespace

std::optional<int> AnswerCommandLine(const QStringList& args, const CommandLineTexts& texts) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version("version");
    const QCommandLineOption print("p");
    parser.addOptions({help, version, print});
    parser.addPositionalArgument("file", "");

    QStringList arguments = args;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith('/') &&
            CCommandLineInfo::IsFlag(arguments[i].toUtf8().constData())) {
            arguments[i][0] = '-';
        }
    }
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        std::fputs(texts.lpszUsage, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs(texts.lpszVersion, stdout);
        return 0;
    }
    if (!parser.unknownOptionNames().isEmpty()) {
        return UsageError("unknown option " + Typed(parser.unknownOptionNames().first()), texts);
    }
    if (!parsed) {
        return UsageError(parser.errorText(), texts);
    }
    if (parser.positionalArguments().size() > 1) {
        return UsageError("only one map file can be given", texts);
    }
    if (parser.isSet(print) && parser.positionalArguments().isEmpty()) {
        return UsageError("-p needs the map file to print", texts);
    }
    return std::nullopt;
}
