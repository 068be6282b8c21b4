/*
 * Turns a built ReportDocument into file bytes: an HTML page that keeps the report's fonts,
 * pictures and links, and a plain-text version. Both writers walk doc.Items once, in order, and
 * run every text through ReplaceBoxCharacters; the HTML writer then escapes it. The HTML writer
 * opens the base font (style 0) once around the whole pre element. Each styled item gets its own
 * FONT whose B/I/U/S tags are computed against that base, and ReportPictureFiles is asked for each
 * distinct image through a per-page cache. A failed picture or background file aborts the page
 * with that file's message.
 */
#include "analyses/ReportFiles.h"

#include "analyses/AnalysesTexts.h"
#include "analyses/ReportNavigation.h"
#include "app/FileSave.h"

#include <map>
#include <utility>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

const QString kEol = QStringLiteral("\r\n");

// "#RRGGBB" in double quotes, upper-case digits.
QString Color(uint32_t rgb) {
    // Pads the hex digits to six and upper-cases them; for example 0xFF becomes "ff", then
    // "0000ff", and the result is "#0000FF" in quotes.
    return QStringLiteral("\"#") + QString::number(rgb, 16).rightJustified(6, u'0').toUpper() + QLatin1Char('"');
}

struct FontStyles {
    bool B, I, U, S;
};
FontStyles StylesOf(const ReportTextStyle& s) { return {s.Bold, s.Italic, s.Underline, s.Strike}; }

// Opening tags of the font styles set in `on` and not in `off` in the order B I U S, or their
// closing tags in the reverse order, so that the tags nest.
QString Tags(const FontStyles& on, const FontStyles& off, bool closing) {
    // A tag is emitted only for a style set in `on` and clear in `off`, so passing the same set
    // twice yields nothing.
    const std::pair<bool, char> tags[] = {{on.B && !off.B, 'B'}, {on.I && !off.I, 'I'}, {on.U && !off.U, 'U'},
                                          {on.S && !off.S, 'S'}};
    QString out;
    for (int k = 0; k < 4; ++k) {
        // When closing, k runs the array backwards (S U I B), mirroring the opening order so the
        // tags close innermost first.
        const auto& [set, tag] = tags[closing ? 3 - k : k];
        if (set) out += (closing ? QStringLiteral("</") : QStringLiteral("<")) + QLatin1Char(tag) + QLatin1Char('>');
    }
    return out;
}

class HtmlFonts {
public:
    HtmlFonts(const ReportStyleSet& set, double scale) : m_set(set), m_scale(scale) {}

    QString FontPart(int style) const {
        const ReportTextStyle& s = m_set.Styles[static_cast<size_t>(style)];
        // Terminal is a Windows bitmap font; the page asks for a monospace font that browsers have.
        const QString face = QString::fromLatin1(s.Face) == QLatin1String("Terminal") ? QStringLiteral("Courier New")
                                                                                        : QString::fromLatin1(s.Face);
        return QStringLiteral("<FONT size=\"%1\" color=%2 face=\"%3\">")
            .arg(HtmlFontSize(ScaledPoints(s.Points, m_scale)))
            .arg(Color(s.Rgb), face);
    }
    QString BaseOpen() const { return FontPart(0) + Tags(Base(), {}, false); }
    QString BaseClose() const { return Tags(Base(), {}, true) + QStringLiteral("</FONT>"); }
    // The font of an item over the base: the base's styles it lacks closed, its own opened.
    QString Open(int style) const {
        const FontStyles mine = StylesOf(m_set.Styles[static_cast<size_t>(style)]);
        return FontPart(style) + Tags(Base(), mine, true) + Tags(mine, Base(), false);
    }
    QString Close(int style) const {
        const FontStyles mine = StylesOf(m_set.Styles[static_cast<size_t>(style)]);
        return Tags(mine, Base(), true) + Tags(Base(), mine, false) + QStringLiteral("</FONT>");
    }

private:
    FontStyles Base() const { return StylesOf(m_set.Styles[0]); }
    const ReportStyleSet& m_set;
    double m_scale;
};

}  // namespace

QString ReplaceBoxCharacters(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        switch (c.unicode()) {
        case 0x250C: case 0x252C: case 0x2510: case 0x251C: case 0x253C:
        case 0x2524: case 0x2514: case 0x2534: case 0x2518:
            c = u'+';
            break;
        case 0x2500: c = u'-'; break;
        case 0x2502: c = u'|'; break;
        case 0x2191: c = u'P'; break;
        case 0x2193: c = u'M'; break;
        default: break;
        }
    }
    return out;
}

QString HtmlEscaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

OutcomeOf<QByteArray> ReportHtml(const ReportDocument& doc, const ReportStyleSet& styles,
                                 const ReportHtmlOptions& options, ReportPictureFiles& pictures) {
    const HtmlFonts fonts(styles, options.FontScale);
    QString h;
    h += QStringLiteral("<HTML><HEAD><META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    h += QStringLiteral("<TITLE>") + HtmlEscaped(options.Title) + QStringLiteral("</TITLE>") + kEol;
    // The lines of the pre element end on their own: the <BR> that mark them are dropped once
    // the page is loaded, so that no line is doubled.
    for (const char* line : {"<script>", "function removeLineBreaks() {",
                             "var preElements = document.getElementsByTagName(\"pre\");",
                             "for (var i = 0; i < preElements.length; i++) {", "var preElement = preElements[i];",
                             "var preContent = preElement.innerHTML;", "preContent = preContent.replace(/<br>/gi, \"\");",
                             "preElement.innerHTML = preContent;", "}", "}", "</script>", "</HEAD>"})
        h += QLatin1String(line) + kEol;
    h += QStringLiteral("<BODY onload=\"removeLineBreaks()\"") + kEol;
    h += QStringLiteral("bgcolor=") + Color(styles.Background) + kEol;
    if (options.Background) {
        const OutcomeOf<QString> tile = pictures.BackgroundFile();
        if (!tile) return OutcomeOf<QByteArray>::Failure(tile.message());
        h += QStringLiteral("      background=\"") + HtmlEscaped(tile.value()) + QLatin1Char('"') + kEol;
        if (!options.BackgroundScrolls) h += QStringLiteral("      bgproperties=\"fixed\"") + kEol;
    }
    h += QStringLiteral("      leftmargin=\"%1\"><pre>").arg(options.LeftMargin) + kEol;
    h += fonts.BaseOpen() + kEol;

    // Caches successful picture names by image number; a failed lookup is not stored, and it ends
    // the page anyway.
    std::map<int, QString> files;
    auto picture = [&](int image) -> OutcomeOf<QString> {
        const auto it = files.find(image);
        if (it != files.end()) return it->second;
        OutcomeOf<QString> file = pictures.PictureFile(image);
        if (file) files.emplace(image, file.value());
        return file;
    };
    // True while the current output line holds content, so a NewLine item must emit <BR> first;
    // nothing precedes the very first item.
    bool pending = false;
    for (const ReportItem& it : doc.Items) {
        const bool newLine = it.Place == ReportPlacement::NewLine;
        switch (it.Kind) {
        case ReportItemKind::Text: {
            if (newLine && pending) h += QStringLiteral("<BR>") + kEol;
            const bool centred = it.Place == ReportPlacement::Centered;
            const QString text = HtmlEscaped(ReplaceBoxCharacters(it.Text));
            // A link whose number has no target yields an empty URL, and its text is then still
            // drawn in the link font, but with no anchor around it.
            if (ReportStyle::IsLink(it.Style) && it.Link >= 0) {
                const QString url = ReportLinkUrl(doc, it.Link);
                // The summary's own anchor, on its first entry as on screen.
                if (it.Link == 0) h += QStringLiteral("<A name=\"%1\"></A>").arg(T(AnalysesTexts::SignetSommaire));
                if (!url.isEmpty()) h += QStringLiteral("<A href=\"%1\">").arg(url);
                h += fonts.Open(it.Style) + text + fonts.Close(it.Style);
                if (!url.isEmpty()) h += QStringLiteral("</A>");
            } else if (it.Style == ReportStyle::Ordinaire) {
                h += centred ? QStringLiteral("<CENTER>") + text + QStringLiteral("</CENTER>") : text;
            } else {
                if (centred) h += QStringLiteral("<CENTER>");
                h += fonts.Open(it.Style) + text + fonts.Close(it.Style);
                if (centred) h += QStringLiteral("</CENTER>");
            }
            // A CENTER block ends its own line, so centred text leaves no pending line and the
            // next item gets no extra <BR>.
            pending = !centred;
            break;
        }
        case ReportItemKind::Bullet:
        case ReportItemKind::Hotspot: {
            if (newLine && pending) h += QStringLiteral("<BR>") + kEol;
            const OutcomeOf<QString> file = picture(it.Image);
            if (!file) return OutcomeOf<QByteArray>::Failure(file.message());
            const QString url = it.Link >= 0 ? ReportLinkUrl(doc, it.Link) : QString();
            if (!url.isEmpty()) h += QStringLiteral("<A href=\"%1\">").arg(url);
            h += QStringLiteral("<IMG src=\"%1\">").arg(HtmlEscaped(file.value()));
            if (!url.isEmpty()) h += QStringLiteral("</A>");
            pending = true;
            break;
        }
        case ReportItemKind::Checkpoint:
            // The anchor name is Signet followed by the checkpoint's number, matching the "#" URLs
            // that ReportLinkUrl builds for targets.
            h += kEol + QStringLiteral("<A name=\"%1%2\"></A>").arg(T(AnalysesTexts::Signet)).arg(doc.CheckpointNumber(it.Text)) + kEol;
            break;
        case ReportItemKind::Break:
            h += QStringLiteral("<HR noshade size=\"1\">") + kEol;
            // The HR rule is a block of its own, so whatever follows starts on a fresh line
            // without a <BR>.
            pending = false;
            break;
        }
    }
    h += kEol + fonts.BaseClose() + kEol + QStringLiteral("</pre></BODY></HTML>") + kEol;
    // The UTF-8 bytes convert to a successful outcome, matching the charset declared in the META
    // tag.
    return h.toUtf8();
}

// Every NewLine or Centered text starts with a line break, so the output begins with one, and a
// final break closes it. Checkpoints write nothing, and pictures only break the line.
QByteArray ReportText(const ReportDocument& doc, int width) {
    QString t;
    const QString rule(width, u'-');
    for (const ReportItem& it : doc.Items) {
        const bool sameLine = it.Place == ReportPlacement::SameLine;
        switch (it.Kind) {
        case ReportItemKind::Text: {
            if (!sameLine) t += kEol;
            const QString text = ReplaceBoxCharacters(it.Text);
            if (it.Place == ReportPlacement::Centered && text.size() < width)
                t += QString((width - static_cast<int>(text.size())) / 2, u' ');
            t += text;
            break;
        }
        case ReportItemKind::Break: t += kEol + rule; break;
        case ReportItemKind::Checkpoint: break;
        case ReportItemKind::Bullet:
        case ReportItemKind::Hotspot:
            if (!sameLine) t += kEol;
            break;
        }
    }
    t += kEol;
    return t.toUtf8();
}

Outcome SaveReportFile(const QString& path, const QByteArray& bytes) {
    // The error text is a template whose argument is filled with the path being written.
    return SaveFileBytes(path, bytes, T(AnalysesTexts::ErreurEcriture).arg(path));
}
