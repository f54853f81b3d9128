// Writes the translations of some contexts of the .ts files as a C++ table of TableText
// (platform/core/text_table.h), so that a program without Qt shows the same translations:
//
//     make_text_table OUT.cpp NAME CONTEXT[,CONTEXT...] FILE.ts...
//
// OUT.cpp defines `const std::span<const TableText> NAME`. Like lrelease -nounfinished, it
// leaves out what is unfinished, vanished or obsolete; a text with plural forms keeps them in
// order.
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
    QStringList forms;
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

// The message the reader stands at (inside <message>), up to its end; no forms when it is not
// finished or its translation is empty.
Text ReadMessage(QXmlStreamReader& xml, const QString& language, const QString& context) {
    Text text{language, context, {}, {}};
    bool bFinished = true;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
            text.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            bFinished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            // The text itself, or a <numerusform> for each plural form.
            QString plain;
            while (!xml.atEnd()) {
                const QXmlStreamReader::TokenType token = xml.readNext();
                if (token == QXmlStreamReader::Characters) {
                    plain += xml.text();
                } else if (token == QXmlStreamReader::StartElement) {
                    text.forms << xml.readElementText();
                } else if (token == QXmlStreamReader::EndElement) {
                    break;
                }
            }
            if (text.forms.isEmpty() && !plain.isEmpty()) {
                text.forms << plain;
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    if (!bFinished || text.forms.contains(QString())) {
        text.forms.clear();
    }
    return text;
}

// The finished texts of the contexts in one .ts file; false when it cannot be read.
bool ReadTs(const QString& path, const QStringList& contexts, std::vector<Text>& texts) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != u"TS") {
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
                Text text = ReadMessage(xml, language, context);
                if (!text.forms.isEmpty()) {
                    texts.push_back(std::move(text));
                }
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    return !xml.hasError();
}

QByteArray Table(const QString& name, const QStringList& contexts, const std::vector<Text>& texts) {
    QByteArray out = "// Made by make_text_table from the translations of " +
                     contexts.join(u", ").toUtf8() +
                     ".\n#include \"platform/core/text_table.h\"\n\nnamespace {\n\n";
    for (size_t i = 0; i < texts.size(); ++i) {
        out += "constexpr const char* FORMS_" + QByteArray::number(qulonglong(i)) + "[] = {";
        for (const QString& form : texts[i].forms) {
            out += Literal(form) + ", ";
        }
        out += "};\n";
    }
    const QByteArray declaration = "extern const std::span<const TableText> " + name.toUtf8() +
                                   ";\nconst std::span<const TableText> " + name.toUtf8();
    if (texts.empty()) {
        return out + "}  // namespace\n\n" + declaration + ";\n";
    }
    out += "\nconstexpr TableText TEXTS[] = {\n";
    for (size_t i = 0; i < texts.size(); ++i) {
        out += "    {" + Literal(texts[i].language) + ", " + Literal(texts[i].context) + ", " +
               Literal(texts[i].source) + ", FORMS_" + QByteArray::number(qulonglong(i)) + "},\n";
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
    for (qsizetype i = 4; i < args.size(); ++i) {
        if (!ReadTs(args[i], contexts, texts)) {
            std::fprintf(stderr, "make_text_table: cannot read %s\n", qPrintable(args[i]));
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
