// A quick look at a help document's markup that turns away the known kinds of costly
// document before the toolkit lays one out.
#include "help_cost.h"

#include "help_config.h"

#include <QCryptographicHash>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace gridora {

namespace {
// Bounds on a help document's structure and on the work of laying it out, each far above
// the shipped help's (depth 6, one level of tables, words under 40 characters, a cost of
// about 22,000) and low enough that the worst document within all of them is laid out in well
// under 100 ms. The cost counts a character of text as 1, an element as 20 and a table cell as
// 80, each times 3 inside a table and 9 inside a table in a table: the toolkit measures a
// table's contents several times over, once more for each level. In preformatted text every
// white space character is laid out, and a line break there costs as much as an element.
constexpr int MaxDepth = 32;
constexpr int MaxTableDepth = 2;
constexpr qsizetype MaxUnbrokenRun = 400;
constexpr qint64 MaxLayoutCost = qint64{48} * 1024;
constexpr qint64 ElementCost = 20;
constexpr qint64 CellCost = 80;
constexpr qint64 TableWeight[MaxTableDepth + 1] = {1, 3, 9};

bool IsOneOf(const QString& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [&name](const char* n) { return name == QLatin1String(n); });
}

// Elements that hold no content, and those that the next one of their kind closes: neither
// nests what follows.
bool IsVoid(const QString& name) {
    return IsOneOf(name, {"br", "hr", "img", "meta", "link", "input", "col", "area", "base", "wbr",
                          "param", "source", "embed", "track"});
}
bool IsClosedBySibling(const QString& name) {
    return IsOneOf(name, {"p", "li", "dt", "dd", "tr", "td", "th", "option"});
}
// Elements that start a new line, so text on either side is not one word.
bool BreaksText(const QString& name) {
    return IsOneOf(name, {"br",         "p",      "div",  "td",   "th",   "tr",    "li",
                          "ul",         "ol",     "dl",   "dt",   "dd",   "table", "h1",
                          "h2",         "h3",     "h4",   "h5",   "h6",   "hr",    "pre",
                          "blockquote", "center", "body", "head", "html", "title", "style"});
}

void AppendText(QString& text, QChar c) {
    if (c.isSpace()) {
        if (!text.isEmpty() && text.back() != QLatin1Char(' ')) {
            text += QLatin1Char(' ');
        }
    } else {
        text += c;
    }
}

qsizetype LongestUnbrokenRun(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype longest = 0;
    qsizetype last = 0;
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
        longest = std::max(longest, at - last);
        last = at;
    }
    return longest;
}

// A rough reading of the markup, erring on the side of more nesting and longer words than the
// toolkit's parser sees: unknown tags nest, entities never break a word.
class MarkupReading {
  public:
    explicit MarkupReading(const QString& html) : html_(html) { text_.reserve(html.size()); }

    bool WithinBounds() {
        const qsizetype n = html_.size();
        qsizetype i = 0;
        while (i < n && cost_ <= MaxLayoutCost && !tooDeep_) {
            const QChar c = html_[i];
            if (c == QLatin1Char('&')) {
                i = Entity(i);
            } else if (c != QLatin1Char('<')) {
                AddText(c);
                ++i;
            } else {
                i = Tag(i);
            }
        }
        return !tooDeep_ && cost_ <= MaxLayoutCost && LongestUnbrokenRun(text_) <= MaxUnbrokenRun;
    }

  private:
    void AddText(QChar c) {
        if (preformatted_ > 0) {
            text_ += c.isSpace() ? QLatin1Char(' ') : c;
            const bool lineBreak = c == QLatin1Char('\n') || c == QChar::LineSeparator;
            cost_ += (lineBreak ? ElementCost : 1) * TableWeight[tables_];
            return;
        }
        const qsizetype before = text_.size();
        AppendText(text_, c);
        cost_ += (text_.size() - before) * TableWeight[tables_];
    }

    // Reads the entity at i as one letter; returns where reading goes on.
    qsizetype Entity(qsizetype i) {
        const qsizetype n = html_.size();
        qsizetype end = i + 1;
        while (end < n && end - i < 12 && html_[end].isLetterOrNumber()) {
            ++end;
        }
        AddText(QLatin1Char('x'));
        return end < n && html_[end] == QLatin1Char(';') ? end + 1 : i + 1;
    }

    // Reads the tag, comment or declaration at i; returns where reading goes on.
    qsizetype Tag(qsizetype i) {
        const qsizetype n = html_.size();
        if (html_.mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype end = html_.indexOf(QLatin1String("-->"), i + 4);
            return end < 0 ? n : end + 3;
        }
        qsizetype j = i + 1;
        const bool closing = j < n && html_[j] == QLatin1Char('/');
        if (closing) {
            ++j;
        }
        if (j < n && !closing && (html_[j] == QLatin1Char('!') || html_[j] == QLatin1Char('?'))) {
            const qsizetype end = html_.indexOf(QLatin1Char('>'), j);
            return end < 0 ? n : end + 1;
        }
        if (j >= n || !html_[j].isLetter()) {
            AddText(html_[i]);
            return i + 1;
        }
        const qsizetype nameStart = j;
        while (j < n && html_[j].isLetterOrNumber()) {
            ++j;
        }
        const QString name = html_.mid(nameStart, j - nameStart).toLower();
        const qsizetype end = html_.indexOf(QLatin1Char('>'), j);
        const bool selfClosing = end > 0 && html_[end - 1] == QLatin1Char('/');
        if (BreaksText(name)) {
            AddText(QLatin1Char(' '));
        }
        if (closing) {
            Close(name);
        } else {
            // Any white-space style counts as preformatted: more cost, never less.
            const QStringView attributes = QStringView(html_).mid(j, (end < 0 ? n : end) - j);
            const bool preformatted =
                name == QLatin1String("pre") ||
                attributes.contains(QLatin1String("white-space"), Qt::CaseInsensitive);
            Open(name, selfClosing, preformatted);
        }
        return end < 0 ? n : end + 1;
    }

    void Open(const QString& name, bool selfClosing, bool preformatted) {
        cost_ += ElementCost * TableWeight[tables_];
        if (name == QLatin1String("td") || name == QLatin1String("th")) {
            cost_ += CellCost * TableWeight[tables_];
        }
        const bool closedBySibling = IsClosedBySibling(name);
        if (closedBySibling && !open_.empty() && open_.back().name == name) {
            Close(name); // the preformatted one before it
        }
        // Only a preformatted one is kept, for the text it holds.
        if (selfClosing || IsVoid(name) || (closedBySibling && !preformatted)) {
            return;
        }
        open_.push_back({name, preformatted});
        preformatted_ += preformatted ? 1 : 0;
        const bool tooManyTables = name == QLatin1String("table") && ++tables_ > MaxTableDepth;
        tooDeep_ = tooManyTables || open_.size() > MaxDepth;
    }

    void Close(const QString& name) {
        const auto at = std::find_if(open_.rbegin(), open_.rend(),
                                     [&name](const OpenElement& e) { return e.name == name; });
        if (at != open_.rend()) {
            open_.erase(std::prev(at.base()), open_.end());
            tables_ = std::count_if(open_.begin(), open_.end(), [](const OpenElement& e) {
                return e.name == QLatin1String("table");
            });
            preformatted_ = std::count_if(open_.begin(), open_.end(),
                                          [](const OpenElement& e) { return e.preformatted; });
        }
    }

    struct OpenElement {
        QString name;
        bool preformatted;
    };

    const QString& html_;
    QString text_;
    std::vector<OpenElement> open_; // the elements around the current point
    qsizetype tables_ = 0;          // how many of them are tables
    qsizetype preformatted_ = 0;    // and how many keep their white space
    qint64 cost_ = 0;
    bool tooDeep_ = false;
};
} // namespace

QByteArray HelpDigest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool HelpWithinBounds(const QString& html) {
    return MarkupReading(html).WithinBounds();
}

bool IsShippedHelp(const QByteArray& bytes) {
    const QByteArray digest = HelpDigest(bytes);
    return std::any_of(std::begin(config::ShippedHelpDigests), std::end(config::ShippedHelpDigests),
                       [&digest](const char* d) { return digest == d; });
}

} // namespace gridora
