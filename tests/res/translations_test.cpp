// The translations as the program carries them: every source string of the resource tables and
// of the .ts files translated and finished, the placeholders, line breaks and key texts of each
// kept, and the mnemonics of each menu apart.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/commands.h"
#include "platform/core/plural_forms.h"
#include "platform/ui/frame_resources.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/translation.h"
#include "res/dialogs.h"
#include "res/resource.h"
#include "res/strings.h"

namespace {

struct Message {
    QString context;
    QString source;
    QStringList forms;  // the translation, or one for each plural form of a text with a count
    QString type;       // "unfinished", "vanished", "obsolete"; empty when finished
    bool bNumerus = false;
};

// The messages of a .ts file, in order.
std::vector<Message> ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            const bool bNumerus =
                xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
            messages.push_back({context, {}, {}, {}, bNumerus});
        } else if (xml.name() == u"source") {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            messages.back().type = xml.attributes().value(QStringLiteral("type")).toString();
            if (!messages.back().bNumerus) {
                messages.back().forms << xml.readElementText();
            }
        } else if (xml.name() == u"numerusform") {
            messages.back().forms << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// What a translation must keep of its source: the placeholders (%1, %2, %d, %n) as a multiset,
// the number of line breaks (fields of a document string, prompt and tooltip, lines of a
// message) and the key text after a tab.
struct Shape {
    std::multiset<QString> placeholders;
    qsizetype nLineBreaks = 0;
    QString keyText;
    bool operator==(const Shape&) const = default;
};

Shape ShapeOf(const QString& text) {
    Shape shape;
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|d|n)"));
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) {
        shape.placeholders.insert(m.captured());
    }
    shape.nLineBreaks = text.count(u'\n');
    if (const qsizetype tab = text.indexOf(u'\t'); tab >= 0) {
        shape.keyText = text.mid(tab);
    }
    return shape;
}

void PrintTo(const Shape& shape, std::ostream* os) {
    *os << "{";
    for (const QString& p : shape.placeholders) {
        *os << p.toStdString() << " ";
    }
    *os << shape.nLineBreaks << " line breaks, key text \"" << shape.keyText.toStdString() << "\"}";
}

// A web address, the same in every language and so no source string.
bool IsAddress(const char* text) {
    return QString::fromUtf8(text).startsWith(QStringLiteral("https://"));
}

// Every text of the resource tables, as (context, source string).
std::vector<std::pair<const char*, const char*>> TableTexts() {
    std::vector<std::pair<const char*, const char*>> texts;
    for (const StringResource& s : g_stringTable) {
        texts.emplace_back(AFX_CONTEXT_STRINGS, s.lpszText);
    }
    for (const CommandRow& row : COMMANDS) {
        if (row.lpszMenu != nullptr) {
            texts.emplace_back(AFX_CONTEXT_MENU, row.lpszMenu);
        }
        if (row.lpszPrompt != nullptr) {
            texts.emplace_back(AFX_CONTEXT_STRINGS, row.lpszPrompt);
        }
    }
    for (const DialogTemplate* dialog : g_dialogs) {
        texts.emplace_back(AFX_CONTEXT_DIALOG, dialog->lpszCaption);
        for (const DialogControl& control : dialog->controls) {
            if (control.lpszText != nullptr && !IsAddress(control.lpszText)) {
                texts.emplace_back(AFX_CONTEXT_DIALOG, control.lpszText);
            }
        }
    }
    return texts;
}

class TranslationTest : public testing::TestWithParam<const char*> {
protected:
    QString Language() const { return QString::fromUtf8(GetParam()); }
    QString TsPath() const {
        return QStringLiteral(KORVEL_TRANSLATIONS_DIR "/korvel_") + Language() + ".ts";
    }
};

// A text of the tables' contexts that the tables no longer hold is one that a refresh of the
// .ts files (make translations) would drop.
TEST_P(TranslationTest, EveryMessageOfTheTsFileIsTranslatedAndStillInTheCode) {
    std::set<std::pair<QString, QString>> tableTexts;
    for (const auto& [context, source] : TableTexts()) {
        tableTexts.emplace(QString::fromUtf8(context), QString::fromUtf8(source));
    }
    const std::set<QString> tableContexts = {AFX_CONTEXT_MENU, AFX_CONTEXT_STRINGS,
                                             AFX_CONTEXT_DIALOG};
    const std::vector<Message> messages = ReadTs(TsPath());
    EXPECT_FALSE(messages.empty());
    for (const Message& m : messages) {
        SCOPED_TRACE(m.context.toStdString() + ": " + m.source.toStdString());
        EXPECT_TRUE(m.type.isEmpty()) << "marked " << m.type.toStdString();
        EXPECT_FALSE(m.forms.isEmpty());
        EXPECT_FALSE(m.forms.contains(QString()));
        if (tableContexts.count(m.context) != 0) {
            EXPECT_EQ(tableTexts.count({m.context, m.source}), 1u) << "not in the tables";
        }
    }
}

TEST_P(TranslationTest, ATranslationKeepsThePlaceholdersLineBreaksAndKeyTextOfItsSource) {
    for (const Message& m : ReadTs(TsPath())) {
        SCOPED_TRACE(m.context.toStdString() + ": " + m.source.toStdString());
        for (const QString& form : m.forms) {
            EXPECT_EQ(ShapeOf(form), ShapeOf(m.source)) << form.toStdString();
        }
    }
}

// A text with a count has one form for each plural form of the language (PluralForm), and the
// built-in translation gives a count the form that PluralForm names: the window (through Qt),
// korvel-solve and the page (through PluralForm) say the same of every count.
TEST_P(TranslationTest, ATextWithACountTakesTheFormThatPluralFormNames) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("korvel_") + Language(), QStringLiteral(":/i18n")));
    int nNumerus = 0;
    for (const Message& m : ReadTs(TsPath())) {
        if (!m.bNumerus) {
            continue;
        }
        SCOPED_TRACE(m.context.toStdString() + ": " + m.source.toStdString());
        ++nNumerus;
        EXPECT_TRUE(m.source.contains(QStringLiteral("%n")));
        const QByteArray context = m.context.toUtf8();
        const QByteArray source = m.source.toUtf8();
        for (int n = 0; n <= 1000; ++n) {
            const int form = PluralForm(GetParam(), n);
            ASSERT_LT(form, m.forms.size()) << n;
            ASSERT_EQ(translator.translate(context, source, nullptr, n), m.forms[form]) << n;
        }
    }
    EXPECT_GT(nNumerus, 0);
}

// The program's built-in translation holds every text of its tables under the context the
// platform looks it up in: a text added without refreshing the .ts files fails here.
TEST_P(TranslationTest, TheBuiltInTranslationHoldsEveryTextOfTheTables) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("korvel_") + Language(), QStringLiteral(":/i18n")));
    for (const auto& [context, source] : TableTexts()) {
        EXPECT_FALSE(translator.translate(context, source).isEmpty()) << context << ": " << source;
    }
}

// In each menu, and in the menu bar, no two items share a mnemonic, in each language and in the
// source strings the program shows untranslated; in a translation every item has one. The
// recent-file placeholder, which the list of files replaces, has none.
struct MnemonicCase {
    const char* name;
    const char* language;  // "" for the source strings
    bool bEveryItemHasOne;
};

void PrintTo(const MnemonicCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuMnemonicTest : public testing::TestWithParam<MnemonicCase> {
protected:
    void TearDown() override { AfxLoadTranslation("korvel", ""); }
};

void ExpectMnemonicsApart(const char* menu, std::span<const MenuItemTemplate> items,
                          bool bEveryItemHasOne) {
    std::map<QChar, QString> taken;
    for (const MenuItemTemplate& item : items) {
        if (item.lpszText == nullptr || item.nID == ID_FILE_MRU_FILE1) {
            continue;
        }
        const QString text = QString::fromStdString(AfxTranslate(AFX_CONTEXT_MENU, item.lpszText));
        static const QRegularExpression mnemonic(QStringLiteral("(?<!&)&([^&])"));
        const QRegularExpressionMatch m = mnemonic.match(text);
        if (bEveryItemHasOne) {
            EXPECT_TRUE(m.hasMatch()) << menu << ": " << text.toStdString() << " has no mnemonic";
        }
        if (m.hasMatch()) {
            const QChar key = m.captured(1).at(0).toLower();
            const auto [at, bNew] = taken.emplace(key, text);
            EXPECT_TRUE(bNew) << menu << ": " << text.toStdString() << " and "
                              << at->second.toStdString() << " share a mnemonic";
        }
        if (!item.popup.empty()) {
            ExpectMnemonicsApart(item.lpszText, item.popup, bEveryItemHasOne);
        }
    }
}

TEST_P(MenuMnemonicTest, NoTwoItemsOfAMenuShareAMnemonic) {
    ASSERT_EQ(AfxLoadTranslation("korvel", GetParam().language), GetParam().language);
    const MenuTemplate* pMenu = AfxFindMenu(IDR_MAINFRAME);
    ASSERT_NE(pMenu, nullptr);
    ExpectMnemonicsApart("menu bar", pMenu->items, GetParam().bEveryItemHasOne);
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuMnemonicTest,
                         testing::Values(MnemonicCase{"English", "en", true},
                                         MnemonicCase{"Russian", "ru", true},
                                         MnemonicCase{"Source", "", false}),
                         [](const testing::TestParamInfo<MnemonicCase>& info) {
                             return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest, testing::Values("en", "ru"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
