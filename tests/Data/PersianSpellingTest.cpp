// Every Persian text of the game is read for the misspellings that a lost zero-width non-joiner (U+200C) leaves, and
// for a few typos that were once made. A new text cannot bring them back.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace Tests {
namespace {

// A string literal without its quotes, and the line on which it opens.
struct Literal {
    int line;
    std::string text;
};

/// The code point at `at`, which is moved past it. The sources are UTF-8.
char32_t nextCodePoint(const std::string& text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The lead byte keeps 5, 4 or 3 bits of the value for 1, 2 or 3 following bytes, and each of
    // those adds 6. For the bytes D9 85, 0xD9 & 0x1F is 0x19, and 0x19 << 6 | 0x05 gives U+0645.
    char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra && at < text.size(); ++i)
        point = point << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
    return point;
}

void appendUtf8(std::string& text, char32_t point) {
    if (point < 0x80) {
        text += static_cast<char>(point);
        return;
    }
    const int extra = point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
    // The shift leaves the length mark in the low byte, C0, E0 or F0 for 1, 2 or 3 following
    // bytes, and the cast drops the rest. U+200C becomes E2 80 8C.
    text += static_cast<char>((0xFF00 >> (extra + 1)) | (point >> (6 * extra)));
    for (int shift = 6 * (extra - 1); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | ((point >> shift) & 0x3F));
}

// One element for each code point, so that a character class of a regex compares whole letters and
// not UTF-8 bytes.
std::wstring wide(const std::string& text) {
    std::wstring result;
    for (std::size_t at = 0; at < text.size();)
        result += static_cast<wchar_t>(nextCodePoint(text, at));
    return result;
}

/// The string literals of a C++ source, with their escapes resolved; comments and character literals are passed over.
std::vector<Literal> stringLiterals(const std::string& source) {
    std::vector<Literal> literals;
    int line = 1;
    std::size_t at = 0;
    // Counts the newlines it passes, which keeps the line right. An end of npos, from a line
    // comment that closes the file, stops at the end of the source.
    const auto skipTo = [&](std::size_t end) {
        for (; at < end && at < source.size(); ++at)
            line += source[at] == '\n';
    };
    while (at < source.size()) {
        // The order of the branches counts: comments come before quotes, so an apostrophe in a
        // comment opens nothing, and a raw string is told from an ordinary one by the R before its
        // quote.
        const char c = source[at];
        if (source.compare(at, 2, "//") == 0) {
            skipTo(source.find('\n', at));
        } else if (source.compare(at, 2, "/*") == 0) {
            skipTo(source.find("*/", at) + 2);
        } else if (c == '\'' && at > 0 && std::isalnum(static_cast<unsigned char>(source[at - 1]))) {
            ++at; // a digit separator
        } else if (c == '\'') {
            std::size_t end = at + 1;
            while (end < source.size() && source[end] != '\'')
                end += source[end] == '\\' ? 2 : 1;
            skipTo(end + 1);
        } else if (c == '"' && at > 0 && source[at - 1] == 'R') {
            const std::size_t open = source.find('(', at);
            // For R"x(a)x" the delimiter is x and the literal ends at )x", so quotes and
            // backslashes inside are plain text. It is stored before the skip, while the line is
            // still that of its start.
            const std::string close = ")" + source.substr(at + 1, open - at - 1) + "\"";
            const std::size_t end = source.find(close, open);
            literals.push_back({line, source.substr(open + 1, end - open - 1)});
            skipTo(end + close.size());
        } else if (c == '"') {
            Literal literal{line, {}};
            for (++at; at < source.size() && source[at] != '"'; ++at) {
                if (source[at] != '\\') {
                    literal.text += source[at];
                    continue;
                }
                const char escaped = source[++at];
                if (escaped == 'u' || escaped == 'U') {
                    const std::size_t digits = escaped == 'u' ? 4 : 8;
                    appendUtf8(literal.text,
                               static_cast<char32_t>(std::stoul(source.substr(at + 1, digits), nullptr, 16)));
                    at += digits;
                } else {
                    literal.text += escaped == 'n' ? '\n' : escaped;
                }
            }
            ++at;
            literals.push_back(std::move(literal));
        } else {
            skipTo(at + 1);
        }
    }
    return literals;
}

// One code point from U+0600 to U+06FF is enough. A text without any is neither counted nor
// checked.
bool holdsArabicScript(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const char32_t point = nextCodePoint(text, at);
        if (point >= 0x0600 && point <= 0x06FF)
            return true;
    }
    return false;
}

struct Rule {
    std::wregex pattern;
    const char* fault;
};

/// In a pattern, `#` stands for a letter, `<` for the start of a word and `>` for its end.
Rule rule(std::wstring pattern, const char* fault) {
    // A non-joiner is no letter, but it does not end a word either, so both word limits below
    // exclude it: a suffix joined by one is not taken for a word of its own.
    const std::wstring letter = L"[\u0621-\u064A\u0671-\u06D3]";
    // The start of a word takes in the character before it, as this regex grammar can look ahead
    // but not back.
    const std::pair<wchar_t, std::wstring> tokens[] = {{L'#', letter},
                                                       {L'<', L"(?:^|[^\u0621-\u064A\u0671-\u06D3\u200C])"},
                                                       {L'>', L"(?=[^\u0621-\u064A\u0671-\u06D3\u200C]|$)"}};
    // The search goes on behind the inserted text. None of the meanings holds a token sign, so
    // their order does not matter, but a pattern cannot use these signs literally.
    for (const auto& [token, meaning] : tokens)
        for (std::size_t at = pattern.find(token); at != std::wstring::npos; at = pattern.find(token, at))
            pattern.replace(at, 1, meaning), at += meaning.size();
    return {std::wregex(pattern), fault};
}

const std::vector<Rule>& rules() {
    // Compiled once, at the first call. The stems in the second rule keep ordinary words out:
    // میخوای has خوا after the prefix and matches, while میز and میلیون continue with none of the
    // stems.
    static const std::vector<Rule> table{
        rule(L"<ن?می (?=#)", "a space after the prefix می"),
        rule(L"<ن?می(خوا|دونست|دونی|دونم|دونین|تون|توان|ده|دهد|دهم|دی|دم|گیر|کن|شه|شود|ری|بین|آی|ای|زن|گی|گم|گه|"
             L"گن|ذار|گذار)",
             "the prefix می without a non-joiner"),
        rule(L"# (ها|های|هایی|تر|ترین|ای|اش|ام|ات|شون|شان)>", "a space before a suffix"),
        rule(L"رتبه ?بندی|قرعه ?کشی|ثبت ?نام|شگفت ?انگیز|لذت ?بخش|محبوبترین|<(اون|این|آن)ها",
             "a compound without a non-joiner"),
        rule(L"مطمین", "a typo for مطمئن"),
        rule(L"راجهت", "a typo for را جهت"),
        rule(L"در حال جستجو (?=#)", "the ezafe of جستجوی missing"),
    };
    return table;
}

/// What is wrong with a text, or nothing.
std::vector<std::string> faultsOf(const std::string& text) {
    std::vector<std::string> faults;
    const std::wstring letters = wide(text);
    for (const Rule& rule : rules())
        if (std::regex_search(letters, rule.pattern))
            faults.emplace_back(rule.fault);
    return faults;
}

// Guards the rules themselves: one that never matched would let the next test pass, and one too
// broad would reject good texts, hence near misses such as میز and تنها.
TEST(PersianSpelling, TellsTheMisspeltFromTheWellSpelt) {
    const char* misspelt[] = {
        "آیا می خواهید",
        "میخوای",
        "نمیتونی",
        "سلام، میدونستین",
        "افزایش میده",
        "تعداد بازی ها",
        "اسم های کوتاه تر",
        "نتیجه ای",
        "اضافه اش کنی",
        "رتبه بندی",
        "رتبهبندی",
        "قرعه کشی",
        "ثبت نام",
        "شگفت انگیز",
        "لذت بخشه",
        "محبوبترین کلمه",
        "بازی با اونها",
        "به رخ شون بکش",
        "مطمین شوید",
        "شماره راجهت بازیابی",
        "در حال جستجو بازیکن",
    };
    for (const char* text : misspelt)
        EXPECT_FALSE(faultsOf(text).empty()) << text;

    const char* wellSpelt[] = {
        "می\u200Cخوای",
        "نمی\u200Cتونی",
        "میز",
        "میلیون",
        "میان",
        "تعداد بازی\u200Cها",
        "کوتاه\u200Cتر",
        "بلندترین کلمه",
        "بیشتری",
        "نتیجه\u200Cای",
        "رتبه\u200Cبندی",
        "قرعه\u200Cکشی",
        "ثبت\u200Cنام",
        "جستجو نتیجه\u200Cای در بر نداشت",
        "در حال جستجوی بازیکن ...",
        "تنها",
        "برای",
        "لذت",
        "مطمئن",
    };
    for (const char* text : wellSpelt)
        EXPECT_EQ(faultsOf(text), std::vector<std::string>{}) << text;
}

TEST(PersianSpelling, EveryTextOfTheGameIsWellSpelt) {
    int persianTexts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TILUKA_SOURCES)) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h")
            continue;
        std::ostringstream source;
        source << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        for (const Literal& literal : stringLiterals(source.str())) {
            if (!holdsArabicScript(literal.text))
                continue;
            ++persianTexts;
            // A failure added here does not stop the test, so a single run names the faults of all
            // files.
            for (const std::string& fault : faultsOf(literal.text))
                ADD_FAILURE() << std::filesystem::relative(entry.path(), TILUKA_SOURCES).string() << ":" << literal.line
                              << ": \"" << literal.text << "\": " << fault;
        }
    }
    // Without this, a wrong directory or a scanner that finds no literals would pass as a game
    // without faults.
    EXPECT_GT(persianTexts, 100);
}

} // namespace
} // namespace Tests
