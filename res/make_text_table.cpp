// Writes the translations of some contexts of the .ts files as a C++ table of TableText
// (platform/core/text_table.h), so that a program without Qt shows the same translations:
//
//     make_text_table OUT.cpp NAME CONTEXT[,CONTEXT...] FILE.ts...
//
// OUT.cpp defines `const std::span<const TableText> NAME`. Like lrelease -nounfinished, it
// leaves out what is unfinished, vanished or obsolete, and an empty translation. A text with a
// count (plural forms) in those contexts is refused: the table has no forms.
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <cstdio>
#include <vector>

namespace {

struct Text {
    QString language;
    QString context;
    QString source;
    QString translation;  // empty when there is none to show
};

// The text as a C++ string literal of UTF-8 bytes.
QByteArray Literal(const QString& text) {
    QByteArray literal = "\"";
    for (const char c : text.toUtf8()) {
        switch (c) {
            case '\\':
            case '"':
                literal += '\\';
                literal += c;
                break;
            case '\n':
                literal += "\\n";
                break;
            case '\t':
                literal += "\\t";
                break;
            default:
                literal += c;
        }
    }
    return literal + "\"";
}

// The message the reader stands at (inside <message>), up to its end.
Text ReadMessage(QXmlStreamReader& xml, const QString& language, const QString& context) {
    Text text{language, context, {}, {}};
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
            text.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const bool bFinished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            const QString translation = xml.readElementText();
            text.translation = bFinished ? translation : QString();
        } else {
            xml.skipCurrentElement();
        }
    }
    return text;
}

// The texts of the contexts in one .ts file; false, with the reason in error, when it cannot
// be read or holds a text with a count there.
bool ReadTs(const QString& path, const QStringList& contexts, std::vector<Text>& texts,
            QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read ") + path;
        return false;
    }
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != u"TS") {
        error = path + QStringLiteral(" is no .ts file");
        return false;
    }
    const QString language =
        xml.attributes().value(QStringLiteral("language")).toString().section(u'_', 0, 0);
    while (xml.readNextStartElement()) {
        if (xml.name() != u"context") {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message" && contexts.contains(context)) {
                if (xml.attributes().value(QStringLiteral("numerus")) == u"yes") {
                    error = path + QStringLiteral(": a text with a count in ") + context;
                    return false;
                }
                Text text = ReadMessage(xml, language, context);
                if (!text.translation.isEmpty()) {
                    texts.push_back(std::move(text));
                }
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    if (xml.hasError()) {
        error = path + QStringLiteral(": ") + xml.errorString();
        return false;
    }
    return true;
}

QByteArray Table(const QString& name, const QStringList& contexts, const std::vector<Text>& texts) {
    QByteArray out = "// Made by make_text_table from the translations of " +
                     contexts.join(u", ").toUtf8() +
                     ".\n#include \"platform/core/text_table.h\"\n\n";
    const QByteArray declaration = "extern const std::span<const TableText> " + name.toUtf8() +
                                   ";\nconst std::span<const TableText> " + name.toUtf8();
    if (texts.empty()) {
        return out + declaration + ";\n";
    }
    out += "namespace {\n\nconstexpr TableText TEXTS[] = {\n";
    for (const Text& text : texts) {
        out += "    {" + Literal(text.language) + ", " + Literal(text.context) + ", " +
               Literal(text.source) + ", " + Literal(text.translation) + "},\n";
    }
    return out + "};\n\n}  // namespace\n\n" + declaration + "{TEXTS};\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        std::fputs("usage: make_text_table OUT.cpp NAME CONTEXT[,CONTEXT...] FILE.ts...\n", stderr);
        return 1;
    }
    const QStringList contexts = args[3].split(u',');
    std::vector<Text> texts;
    QString error;
    for (qsizetype i = 4; i < args.size(); ++i) {
        if (!ReadTs(args[i], contexts, texts, error)) {
            std::fprintf(stderr, "make_text_table: %s\n", qPrintable(error));
            return 1;
        }
    }
    QFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly) || out.write(Table(args[2], contexts, texts)) < 0) {
        std::fprintf(stderr, "make_text_table: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
