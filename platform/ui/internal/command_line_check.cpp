#include "platform/ui/internal/command_line_check.h"

#include <QCommandLineParser>
#include <cstdio>
#include <string>

#include "platform/core/control_bytes.h"
#include "platform/ui/command_line_info.h"
#include "platform/ui/string_table.h"
#include "platform/ui/translation.h"
#include "platform/ui/win_app.h"

namespace {

// The error repeats what was typed: its control bytes are quoted, so that it cannot steer the
// terminal.
int UsageError(const std::string& error, const CommandLineTexts& texts) {
    std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(QCoreApplication::applicationName()),
                 QuoteControlBytes(error).c_str(), texts.lpszUsageHint);
    return 1;
}

// The option as it was typed: one letter after one dash, a word after two.
std::string Typed(const QString& name) {
    return ((name.size() == 1 ? "-" : "--") + name).toStdString();
}

}  // namespace

std::optional<int> AnswerCommandLine(const QStringList& args, const CommandLineTexts& texts) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version("version");
    const QCommandLineOption print("p");
    const QCommandLineOption language("lang", QString(), QStringLiteral("LANGUAGE"));
    parser.addOptions({help, version, print, language});
    parser.addPositionalArgument("file", "");

    QStringList arguments = args;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith('/') &&
            CCommandLineInfo::IsFlag(arguments[i].toUtf8().constData())) {
            arguments[i][0] = '-';
        }
    }
    // An option that is none is a usage error wherever it stands, before --help and --version
    // too; they go before the checks of the map files.
    const bool parsed = parser.parse(arguments);
    if (!parser.unknownOptionNames().isEmpty()) {
        return UsageError(
            AfxFormatText(AFX_CONTEXT_COMMAND_LINE, AFX_TEXT("CommandLine", "unknown option %1"),
                          {Typed(parser.unknownOptionNames().first())}),
            texts);
    }
    if (!parsed) {
        return UsageError(parser.errorText().toStdString(), texts);
    }
    if (parser.isSet(language) && !AfxIsLanguageOption(qPrintable(parser.value(language)))) {
        return UsageError(
            AfxFormatText(AFX_CONTEXT_COMMAND_LINE,
                          AFX_TEXT("CommandLine", "--lang takes one of %1, not '%2'"),
                          {AfxLanguageOptions(), parser.value(language).toStdString()}),
            texts);
    }
    if (parser.isSet(help)) {
        std::fputs(texts.lpszUsage, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs(texts.lpszVersion, stdout);
        return 0;
    }
    if (parser.positionalArguments().size() > 1) {
        return UsageError(AfxTranslate(AFX_CONTEXT_COMMAND_LINE,
                                       AFX_TEXT("CommandLine", "only one map file can be given")),
                          texts);
    }
    if (parser.isSet(print) && parser.positionalArguments().isEmpty()) {
        return UsageError(AfxTranslate(AFX_CONTEXT_COMMAND_LINE,
                                       AFX_TEXT("CommandLine", "-p needs the map file to print")),
                          texts);
    }
    return std::nullopt;
}
