// The program's own command line, checked as Linux programs check theirs once the Qt
// application has taken Qt's own options (-platform, -display ...). Internal to the platform
// layer.
#pragma once

#include <optional>

#include <QStringList>

struct CommandLineTexts;

// Answers -h/--help and --version, and refuses what the framework's command line cannot take:
// an unknown option, a second file, -p without a file. The exit status when the command line
// has been answered here, none when the program is to start. "/p" is the print flag too.
std::optional<int> AnswerCommandLine(const QStringList& args, const CommandLineTexts& texts);
