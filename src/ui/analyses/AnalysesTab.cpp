/*
 * The Analyses tab. Two draw edits choose a range of draws; each settled change rebuilds the
 * report through the session's analyses state and shows it rendered in a text browser. Show swaps
 * in the new document, then sets the text width and the background for the chosen look. A change
 * of look or of the screen's font scale renders the session's current report again. The report can
 * be saved as HTML with BMP pictures beside it or as plain text, or printed dark on white and
 * shrunk to the page width. Link clicks and hovers are resolved against the session's report, not
 * against the edits.
 */
#include "analyses/AnalysesTab.h"

#include "analyses/AnalysesState.h"
#include "analyses/AnalysesTabNames.h"
#include "analyses/AnalysesTexts.h"
#include "analyses/ReportFiles.h"
#include "analyses/ReportNavigation.h"
#include "analyses/ReportRenderer.h"
#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/FileDialogService.h"
#include "app/FileSave.h"
#include "app/Scaling.h"
#include "app/Services.h"
#include "app/StartupSequence.h"
#include "app/Themes.h"
#include "session/Session.h"
#include "widgets/EditContextMenu.h"
#include "widgets/FocusRectangle.h"
#include "widgets/Hints.h"
#include "widgets/PrintDialog.h"
#include "widgets/PrintJob.h"
#include "widgets/SpinEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// The first report ends at the last draw and covers at most this many draws. With 100 draws it
// covers draws 71..100; with 12 draws, draws 1..12.
constexpr int kFirstReportDraws = 30;
// The report's text width in the text file.
constexpr int kLargeurTexte = 100;

QString T(const char* text) { return QString::fromUtf8(text); }

// The pictures of the HTML page, written as BMP files beside it, named from its base name and
// drawn on the style's background colour.
class BmpPictureFiles : public ReportPictureFiles {
public:
    BmpPictureFiles(const QString& htmlPath, ReportLook look) : m_info(htmlPath), m_look(look) {}
    // The RGB32 canvas has no alpha, so any transparent part of the picture shows the look's
    // background colour. The count is incremented before use, so this object names its pictures 1,
    // 2, 3 and so on.
    OutcomeOf<QString> PictureFile(int image) override {
        QImage out(ReportPicture(image).size(), QImage::Format_RGB32);
        out.fill(QColor::fromRgb(ReportStyles(m_look).Background));
        QPainter(&out).drawImage(0, 0, ReportPicture(image));
        return Write(out, T(AnalysesTexts::ImagePicture).arg(m_info.completeBaseName()).arg(++m_count));
    }
    // The tile's file name comes from the base name alone and carries no number.
    OutcomeOf<QString> BackgroundFile() override {
        return Write(ReportTile(m_look), T(AnalysesTexts::ImageFond).arg(m_info.completeBaseName()));
    }

private:
    // The image is encoded to BMP in memory before anything touches the disk. The name is returned
    // without its folder, since the file sits in the HTML page's folder.
    OutcomeOf<QString> Write(const QImage& image, const QString& name) {
        QBuffer bmp;
        bmp.open(QIODevice::WriteOnly);
        const QString path = m_info.dir().filePath(name);
        if (!image.save(&bmp, "BMP")) return OutcomeOf<QString>::Failure(T(AnalysesTexts::ErreurImage).arg(path));
        const Outcome saved = SaveFileBytes(path, bmp.data(), T(AnalysesTexts::ErreurImage).arg(path));
        if (!saved) return OutcomeOf<QString>::Failure(saved);
        return name;
    }
    QFileInfo m_info;
    ReportLook m_look;
    int m_count = 0;
};

}  // namespace

AnalysesTab::~AnalysesTab() = default;

AnalysesTab::AnalysesTab(Session& session, Services& services, QWidget* parent)
    : QWidget(parent), m_session(session), m_services(services) {
    setObjectName(QLatin1String(AnalysesTabNames::Page));

    auto* heading = new QLabel(QStringLiteral("Analyses diverses \nselon l'intervalle\ndes tirages désiré"), this);
    heading->setObjectName(QLatin1String(AnalysesTabNames::Heading));
    heading->setAlignment(Qt::AlignHCenter);
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() * 1.2);
    heading->setFont(hf);

    // Each edit starts with the range 1..1. ShowFirstReport widens it once there are draws.
    const auto makeEdit = [this](const char* name, const char* hint) {
        auto* e = new SpinEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(5);
        e->SetKeyGuard(true);
        e->SetSelectAllOnClick(true);
        e->SetRange(1, 1);
        e->setFixedWidth(80);
        SetHint(e, QString::fromUtf8(hint));
        return e;
    };
    m_lowerDrawEdit = makeEdit(AnalysesTabNames::LowerDrawEdit, "Choisissez le tirage inférieur pour les analyses");
    m_upperDrawEdit = makeEdit(AnalysesTabNames::UpperDrawEdit, "Choisissez le tirage supérieur pour les analyses");
    // Both edits get the shared edit menu.
    m_services.MenuEdition->Attach(m_lowerDrawEdit);
    m_services.MenuEdition->Attach(m_upperDrawEdit);
    auto* labelInf = new QLabel(QStringLiteral("Tirage inf :"), this);
    labelInf->setObjectName(QLatin1String(AnalysesTabNames::LowerDrawLabel));
    auto* labelSup = new QLabel(QStringLiteral("Tirage sup :"), this);
    labelSup->setObjectName(QLatin1String(AnalysesTabNames::UpperDrawLabel));

    m_reportView = new QTextBrowser(this);
    m_reportView->setObjectName(QLatin1String(AnalysesTabNames::ReportView));
    // The browser does not follow links itself: anchorClicked goes to JumpTo, which resolves the
    // target.
    m_reportView->setOpenLinks(false);
    m_reportView->setUndoRedoEnabled(false);
    QPalette pal = m_reportView->palette();
    pal.setColor(QPalette::Base, QColor(0x00, 0x0E, 0x00));
    pal.setColor(QPalette::Text, Qt::white);
    m_reportView->setPalette(pal);
    m_reportView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FrameWhileFocused(*m_reportView);
    // The tile stays in place while the text scrolls: the whole view repaints rather than moving
    // its pixels (which would carry the tile along and leave a seam).
    for (QScrollBar* bar : {m_reportView->verticalScrollBar(), m_reportView->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, m_reportView->viewport(), qOverload<>(&QWidget::update));
    // The text is no wider than the scaled maximum, narrower when the view is.
    m_reportView->viewport()->installEventFilter(this);
    // The view's own filter catches the copy keys in eventFilter.
    m_reportView->installEventFilter(this);
    connect(m_reportView, &QTextBrowser::anchorClicked, this, &AnalysesTab::JumpTo);
    connect(m_reportView, qOverload<const QUrl&>(&QTextBrowser::highlighted), this, &AnalysesTab::Hovered);

    // The view's menu: the word last right-clicked, copy, select all.
    m_reportView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_viewMenu = new QMenu(m_reportView);
    m_viewMenu->setObjectName(QLatin1String(AnalysesTabNames::ViewMenu));
    // This action's text is either its default caption or the word last right-clicked. CopyClicked
    // compares it with the caption to tell the two apart.
    m_clickedWordAction = m_viewMenu->addAction(T(AnalysesTexts::MotClique));
    m_clickedWordAction->setObjectName(QLatin1String(AnalysesTabNames::ClickedWordAction));
    m_viewMenu->addSeparator();
    QAction* copy = m_viewMenu->addAction(T(AnalysesTexts::Copier), this, &AnalysesTab::CopyClicked);
    copy->setObjectName(QLatin1String(AnalysesTabNames::CopyAction));
    QAction* all = m_viewMenu->addAction(T(AnalysesTexts::ToutSelectionner), this, &AnalysesTab::SelectAllClicked);
    all->setObjectName(QLatin1String(AnalysesTabNames::SelectAllAction));
    connect(m_reportView, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The menu opens only when ViewRightClicked found text under the point.
        if (ViewRightClicked(pos)) m_viewMenu->popup(m_reportView->viewport()->mapToGlobal(pos));
    });

    // The two looks and the background tile.
    auto* format = new QGroupBox(T(AnalysesTexts::GroupFormat), this);
    format->setObjectName(QLatin1String(AnalysesTabNames::FormatGroup));
    m_style1Button = new QRadioButton(T(AnalysesTexts::Style1), format);
    m_style1Button->setObjectName(QLatin1String(AnalysesTabNames::Style1Button));
    m_style2Button = new QRadioButton(T(AnalysesTexts::Style2), format);
    m_style2Button->setObjectName(QLatin1String(AnalysesTabNames::Style2Button));
    m_backgroundCheck = new QCheckBox(T(AnalysesTexts::FondEcran), format);
    m_backgroundCheck->setObjectName(QLatin1String(AnalysesTabNames::BackgroundCheck));
    // These are the defaults until a theme or a click chooses otherwise.
    m_style1Button->setChecked(true);
    m_backgroundCheck->setChecked(true);
    auto* formatLayout = new QVBoxLayout(format);
    formatLayout->addWidget(m_style1Button);
    formatLayout->addWidget(m_style2Button);
    formatLayout->addWidget(m_backgroundCheck);
    // The keyboard applies a style as the mouse does: the button checked is the style shown.
    connect(m_style1Button, &QRadioButton::toggled, this, [this](bool on) {
        if (on) ApplyAnalysisStyle1();
    });
    connect(m_style2Button, &QRadioButton::toggled, this, [this](bool on) {
        if (on) ApplyAnalysisStyle2();
    });
    connect(m_backgroundCheck, &QCheckBox::toggled, this, &AnalysesTab::BackgroundToggled);
    // Any mouse button pressed on a style applies it.
    m_style1Button->installEventFilter(this);
    m_style2Button->installEventFilter(this);

    const auto makeButton = [this](const char* caption, const char* name, const char* hint) {
        auto* b = new QPushButton(T(caption), this);
        b->setObjectName(QLatin1String(name));
        SetHint(b, T(hint));
        return b;
    };
    m_htmlButton = makeButton(AnalysesTexts::BoutonHtml, AnalysesTabNames::HtmlButton, AnalysesTexts::HintHtml);
    m_textButton = makeButton(AnalysesTexts::BoutonTexte, AnalysesTabNames::TextButton, AnalysesTexts::HintTexte);
    m_printButton =
        makeButton(AnalysesTexts::BoutonImprimer, AnalysesTabNames::PrintButton, AnalysesTexts::HintImprimer);
    connect(m_htmlButton, &QPushButton::clicked, this, &AnalysesTab::SaveHtmlClicked);
    connect(m_textButton, &QPushButton::clicked, this, &AnalysesTab::SaveTextClicked);
    connect(m_printButton, &QPushButton::clicked, this, &AnalysesTab::PrintClicked);

    auto* bounds = new QGridLayout;
    bounds->addWidget(labelInf, 0, 0);
    bounds->addWidget(m_lowerDrawEdit, 0, 1);
    bounds->addWidget(labelSup, 1, 0);
    bounds->addWidget(m_upperDrawEdit, 1, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(heading);
    side->addSpacing(16);
    side->addLayout(bounds);
    side->addSpacing(16);
    side->addWidget(format);
    side->addSpacing(16);
    for (QPushButton* b : {m_htmlButton, m_textButton, m_printButton}) side->addWidget(b);
    side->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side);
    layout->addWidget(m_reportView, 1);

    connect(m_lowerDrawEdit, &SpinEdit::Changed, this, &AnalysesTab::LowerDrawChanged);
    connect(m_upperDrawEdit, &SpinEdit::Changed, this, &AnalysesTab::UpperDrawChanged);
}

// The first report is shown when the start-up reaches the RapportAnalyses phase.
void AnalysesTab::BindStartup(StartupSequence& seq) { seq.Bind(Phase::RapportAnalyses, [this] { ShowFirstReport(); }); }

void AnalysesTab::ApplyTheme(const Themes::ControlStyles& styles) {
    // A value of 1 selects the first look; any other value selects the second.
    if (styles.AnalysisStyle == 1) ApplyAnalysisStyle1();
    else ApplyAnalysisStyle2();
}

void AnalysesTab::ShowFirstReport() {
    const int last = m_session.Draws().NbTirages();
    // With no draws, the edits keep the range 1..1 and no report is built.
    if (last < 1) return;
    // The last draw is the table's last row, whatever the table holds.
    m_lowerDrawEdit->SetRange(1, last);
    m_upperDrawEdit->SetRange(1, last);
    m_upperDrawEdit->SetValue(last);
    // With 100 draws: the range is 1..100, the upper bound 100 and the lower bound max(1, 71) =
    // 71. With 20 draws the lower bound is max(1, -9) = 1.
    m_lowerDrawEdit->SetValue(std::max(1, last - kFirstReportDraws + 1));
}

void AnalysesTab::LowerDrawChanged() { BoundChanged(m_lowerDrawEdit, m_upperDrawEdit, true); }
void AnalysesTab::UpperDrawChanged() { BoundChanged(m_upperDrawEdit, m_lowerDrawEdit, false); }

// Every change that leaves a number in the edit brings the other bound into order and writes the
// value back; the handlers nest (pushing the other bound, writing a clamped value back) and the
// report is built once, for the final values, when the outermost one ends.
void AnalysesTab::BoundChanged(SpinEdit* mine, SpinEdit* other, bool lower) {
    const QString text = mine->text();
    // While the user clears a field, nothing happens and the other bound stays as it is.
    if (text.isEmpty()) return;
    // m_nesting counts handlers in progress, so only the outermost one builds the report.
    ++m_nesting;
    const int n = mine->Value();  // digits only; clamped to 1..the last draw
    // This keeps lower ≤ upper. Typing 50 in the lower edit while the upper holds 40 pushes the
    // upper to 50; typing 10 in the upper edit while the lower holds 30 pulls the lower down to
    // 10.
    if (lower ? other->Value() < n : other->Value() > n) other->SetValue(n);
    // Typing "007" gives the value 7, so the edit is rewritten as "7".
    if (mine->text() != QString::number(n)) mine->setText(QString::number(n));
    --m_nesting;
    if (m_nesting == 0) BuildReport();
}

void AnalysesTab::BuildReport() {
    // Rebuild receives the draw numbers as the edits hold them. A null result leaves the document
    // already shown in place.
    const std::shared_ptr<const ReportDocument> doc =
        m_session.Analyses().Rebuild(m_session.Draws().DrawTable, m_lowerDrawEdit->Value(), m_upperDrawEdit->Value());
    if (doc) Show(*doc);
}

// The new document is made whole before it replaces the one shown.
void AnalysesTab::Show(const ReportDocument& doc) {
    QTextDocument* old = m_reportView->document();
    // The view's first document belongs to the view's own text control, which frees it itself.
    const bool ours = old && old->parent() == m_reportView;
    // The scale used for this rendering is recorded; showEvent compares against it to decide
    // whether to render again.
    m_fontScale = FontScale();
    // The hover marks are cleared before the swap because their cursors point into the old
    // document.
    m_reportView->setExtraSelections({});
    m_reportView->setDocument(RenderReport(doc, m_look, m_fontScale, m_reportView));
    if (ours) delete old;
    // The width is set after the swap because ApplyTextWidth reads the new document's margin.
    ApplyTextWidth();
    ApplyBackground();
}

// At most 780 design units of text between the view's margins.
void AnalysesTab::ApplyTextWidth() {
    // With EchelleEcran 1.25 the limit is 975 pixels. With a margin of 4, the width is min(983,
    // the viewport's width).
    const int most = RoundHalfUp(780 * m_session.Echelles().EchelleEcran);
    const int margins = 2 * int(m_reportView->document()->documentMargin());
    const int width = std::min(most + margins, m_reportView->viewport()->width());
    // Every resize of the viewport comes through here, so an unchanged width returns before any
    // new layout.
    if (m_reportView->lineWrapMode() == QTextEdit::FixedPixelWidth && m_reportView->lineWrapColumnOrWidth() == width)
        return;
    m_reportView->setLineWrapMode(QTextEdit::FixedPixelWidth);
    m_reportView->setLineWrapColumnOrWidth(width);
}

bool AnalysesTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_reportView->viewport() && event->type() == QEvent::Resize) ApplyTextWidth();
    if (event->type() == QEvent::MouseButtonPress && (watched == m_style1Button || watched == m_style2Button))
        ApplyLook(watched == m_style1Button ? ReportLook::Style1 : ReportLook::Style2);
    // The copy keys copy the selection's text as "&Copier" does, without the pictures.
    if (watched == m_reportView && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        const QTextCursor selection = m_reportView->textCursor();
        if (selection.hasSelection()) QApplication::clipboard()->setText(SelectedText());
        // The copy keys are consumed even when nothing is selected, so the view's own copy
        // handling never runs.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The styles' sizes follow the screen's scale, which the start-up measures after the first
// report is built.
double AnalysesTab::FontScale() const {
    const ScaleFactors& f = m_session.Echelles();
    // With both factors at 1 the scale is 1.19.
    return f.EchelleFonte * 1.19 * f.EchelleDialogue;
}

void AnalysesTab::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The report is rendered again only when the scale has changed since the last Show, for
    // example after the start-up's scaling phase.
    if (FontScale() == m_fontScale) return;
    if (const std::shared_ptr<const ReportDocument> doc = m_session.Analyses().Rapport()) Show(*doc);
}

// A link leads where the document it belongs to says, whatever the edits hold now.
void AnalysesTab::JumpTo(const QUrl& url) {
    // An href with a fragment points inside the page and scrolls there directly. Any other href is
    // a link number resolved through the session's current report.
    if (!url.fragment().isEmpty()) {
        m_reportView->scrollToAnchor(url.fragment());
        return;
    }
    const std::shared_ptr<const ReportDocument> doc = m_session.Analyses().Rapport();
    const std::optional<int> link = ReportLinkOfHref(url.toString());
    if (!doc || !link) return;
    const std::optional<int32_t> target = ReportLinkTarget(*doc, *link);
    if (!target) return;
    // VersSommaire leads to the summary's anchor; any other target leads to its own anchor.
    m_reportView->scrollToAnchor(*target == ReportDocument::VersSommaire ? ReportSummaryAnchor()
                                                                         : ReportAnchor(*target));
}

// The link under the mouse takes the style's hover colour, as long as the mouse is over it.
void AnalysesTab::ShowHoveredLink(const QUrl& url) {
    // Every hover rebuilds the whole list, so an empty href clears every mark. The scan walks
    // every fragment of the document.
    QList<QTextEdit::ExtraSelection> marks;
    const QString href = url.toString();
    if (!href.isEmpty()) {
        const QColor hover = QColor::fromRgb(ReportStyles(m_look).HoverLink);
        for (QTextBlock b = m_reportView->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment piece = it.fragment();
                if (!piece.isValid() || !piece.charFormat().isAnchor() || piece.charFormat().anchorHref() != href) continue;
                QTextEdit::ExtraSelection mark;
                mark.cursor = QTextCursor(m_reportView->document());
                mark.cursor.setPosition(piece.position());
                // Each mark covers exactly one fragment that carries the hovered href.
                mark.cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
                mark.format.setForeground(hover);
                marks << mark;
            }
    }
    m_reportView->setExtraSelections(marks);
}

void AnalysesTab::Hovered(const QUrl& url) {
    ShowHoveredLink(url);
    // Leaving a link clears the status text.
    if (url.isEmpty()) {
        emit StatusText(QString());
        return;
    }
    const std::shared_ptr<const ReportDocument> doc = m_session.Analyses().Rapport();
    const std::optional<int> link = ReportLinkOfHref(url.toString());
    if (!doc || !link) return;
    if (const std::optional<QString> text = ReportLinkStatus(*doc, *link)) emit StatusText(*text);
}

// The text keeps its place: both looks lay it out alike.
void AnalysesTab::ApplyLook(ReportLook look) {
    if (look == m_look) return;
    m_look = look;
    {
        // Signals are blocked so that checking the button here does not run the toggled handlers
        // again.
        const QSignalBlocker b1(m_style1Button), b2(m_style2Button);
        (look == ReportLook::Style1 ? m_style1Button : m_style2Button)->setChecked(true);
    }
    if (const std::shared_ptr<const ReportDocument> doc = m_session.Analyses().Rapport()) {
        // Both looks lay the text out alike, so the same scroll value shows the same text after
        // the new rendering.
        const int top = m_reportView->verticalScrollBar()->value();
        Show(*doc);
        m_reportView->verticalScrollBar()->setValue(top);
    } else {
        // With no report, only the background and text colours follow the new look.
        ApplyBackground();
    }
}

void AnalysesTab::BackgroundToggled() { ApplyBackground(); }

// The tile stays in place while the text scrolls; without it, the style's plain colour.
void AnalysesTab::ApplyBackground() {
    QPalette pal = m_reportView->palette();
    const QColor ground = QColor::fromRgb(ReportStyles(m_look).Background);
    pal.setBrush(QPalette::Base,
                 m_backgroundCheck->isChecked() ? QBrush(QPixmap::fromImage(ReportTile(m_look))) : QBrush(ground));
    // The text colour is the first entry of the look's styles.
    pal.setColor(QPalette::Text, QColor::fromRgb(ReportStyles(m_look).Styles[0].Rgb));
    m_reportView->setPalette(pal);
    m_reportView->viewport()->update();
}

bool AnalysesTab::ViewRightClicked(const QPoint& viewportPos) {
    QAbstractTextDocumentLayout* layout = m_reportView->document()->documentLayout();
    // hitTest takes document coordinates: the viewport point plus the two scroll offsets.
    const QPointF inDocument(viewportPos.x() + m_reportView->horizontalScrollBar()->value(),
                             viewportPos.y() + m_reportView->verticalScrollBar()->value());
    // ExactHit gives -1 when no character lies under the point.
    const int position = layout->hitTest(inDocument, Qt::ExactHit);
    // Nothing drawn there: no menu.
    if (position < 0) return false;
    const QTextBlock block = m_reportView->document()->findBlock(position);
    m_clickedWordAction->setText(ClickedWord(block.text(), position - block.position()));
    return true;
}

void AnalysesTab::CopyClicked() {
    const QTextCursor selection = m_reportView->textCursor();
    QClipboard* clipboard = QApplication::clipboard();
    // With no selection and no word right-clicked yet, the action still shows its caption, and the
    // clipboard gets empty text.
    clipboard->clear();
    if (selection.hasSelection())
        clipboard->setText(SelectedText());
    else
        clipboard->setText(m_clickedWordAction->text() == T(AnalysesTexts::MotClique) ? QString()
                                                                                      : m_clickedWordAction->text());
    // Whether paste is enabled follows from the clicked word's text and is announced to listeners.
    m_collerEnabled = CopyEnablesPaste(m_clickedWordAction->text());
    emit CollerEnabledChanged(m_collerEnabled);
}

// The pictures (bullets, return marks) are no text.
QString AnalysesTab::SelectedText() const {
    // Each inline picture appears in plain text as an object replacement character, removed here.
    return m_reportView->textCursor().selection().toPlainText().remove(QChar::ObjectReplacementCharacter);
}

void AnalysesTab::SelectAllClicked() {
    m_reportView->selectAll();
    m_reportView->viewport()->update();
}

void AnalysesTab::SaveHtmlClicked() {
    const std::shared_ptr<const ReportDocument> doc = m_session.Analyses().Rapport();
    if (!doc) return;
    const QString path = m_services.FileDialogs->SaveFileName(T(AnalysesTexts::TitreHtml), m_session.Dossiers().DataFolder(),
                                                              T(AnalysesTexts::FiltreHtml), QStringLiteral("htm"));
    if (path.isEmpty()) return;
    // LowerRow and UpperRow are 0-based rows, so +1 gives draw numbers: rows 70..99 become a title
    // with 30 draws, from 71 to 100. A single draw gets its own title.
    const int n = doc->NbTirages();
    ReportHtmlOptions options;
    options.Title = n == 1 ? T(AnalysesTexts::TitreDocumentUn).arg(doc->LowerRow + 1)
                           : T(AnalysesTexts::TitreDocument).arg(n).arg(doc->LowerRow + 1).arg(doc->UpperRow + 1);
    options.Background = m_backgroundCheck->isChecked();
    options.FontScale = m_fontScale;
    // The pictures are written while the HTML is produced; a failure there ends the save with its
    // message.
    BmpPictureFiles pictures(path, m_look);
    const OutcomeOf<QByteArray> html = ReportHtml(*doc, ReportStyles(m_look), options, pictures);
    // The HTML's failure and the save's failure both reach the same dialog.
    const Outcome saved = html ? SaveReportFile(path, html.value()) : html.status();
    if (!saved)
        m_services.Dialogs->ShowInfoDialog(T(AnalysesTexts::TitreErreur), T(AppTexts::MessageTitle), saved.message());
}

void AnalysesTab::SaveTextClicked() {
    const std::shared_ptr<const ReportDocument> doc = m_session.Analyses().Rapport();
    if (!doc) return;
    const QString path = m_services.FileDialogs->SaveFileName(T(AnalysesTexts::TitreTexte), m_session.Dossiers().DataFolder(),
                                                              T(AnalysesTexts::FiltreTexte), QStringLiteral("txt"));
    if (path.isEmpty()) return;
    // The text file is laid out 100 columns wide.
    const Outcome saved = SaveReportFile(path, ReportText(*doc, kLargeurTexte));
    if (!saved)
        m_services.Dialogs->ShowInfoDialog(T(AnalysesTexts::TitreErreur), T(AppTexts::MessageTitle), saved.message());
}

// The printer's dialog is window-modal: printing starts once it is accepted.
void AnalysesTab::PrintClicked() {
    const QString notPrinted = T(AnalysesTexts::ImpressionImpossible);
    const PrintStatusSink status = [this](const QString& text) { emit StatusText(text); };
    // Nothing is set up when PrintServerAnswers returns false.
    if (!PrintServerAnswers(*m_services.Dialogs, notPrinted, status)) return;
    // The printer is kept as a member because the dialog's accepted handler uses it after this
    // method returns. Each click replaces the previous printer.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Named before the dialog, which proposes the name for a file.
    m_printer->setDocName(T(AnalysesTexts::DocumentName));
    auto* dialog = new PrintDialog(m_printer.get(), this, *m_services.Dialogs, notPrinted, status);
    // The dialog frees itself once closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, qOverload<>(&QDialog::accepted), this, [this] { PrintReport(*m_printer); });
    dialog->open();
}

bool AnalysesTab::PrintReport(QPrinter& printer) {
    printer.setDocName(T(AnalysesTexts::DocumentName));
    // The margins in millimetres are 3 left, 7 top, 2 right and 6 bottom.
    printer.setPageMargins(QMarginsF(3, 7, 2, 6), QPageLayout::Millimeter);
    // On paper the report is dark on white whatever the look on screen: the first look's light
    // text would be lost without its dark ground. Both looks lay the text out alike.
    const std::shared_ptr<const ReportDocument> report = m_session.Analyses().Rapport();
    std::unique_ptr<QTextDocument> doc(report ? RenderReport(*report, ReportLook::Style2, m_fontScale, nullptr)
                                              : new QTextDocument);
    doc->documentLayout()->setPaintDevice(&printer);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // As on screen, no line of the report wraps (its tables and grids would break up): a report
    // wider than the page is printed smaller.
    doc->setTextWidth(-1);
    // For a page 4800 pixels wide and an ideal width of 6000, width is 6001 and scale is about
    // 0.8. Each laid page is then taller by 1/scale and shrinks to fit. A narrower report keeps
    // scale 1.
    const double width = std::max(page.width(), std::ceil(doc->idealWidth()) + 1);
    const double scale = page.width() / width;
    const QSizeF laid(width, page.height() / scale);
    doc->setPageSize(laid);
    emit StatusText(PrintProgressText(PrintStage::Pagination, PrintStep::Starting, 0));
    const int pages = doc->pageCount();
    // pageCount has already paginated, so the pagination messages all follow at once.
    for (int n = 1; n <= pages; ++n) emit StatusText(PrintProgressText(PrintStage::Pagination, PrintStep::Proceeding, n));
    emit StatusText(PrintProgressText(PrintStage::Pagination, PrintStep::Finished, pages));
    emit StatusText(PrintProgressText(PrintStage::Impression, PrintStep::Starting, 0));
    PrintJob job(printer);
    // The loop stops early when the job stops running or a new page cannot be started.
    for (int n = 0; n < pages && job.Running(); ++n) {
        if (n > 0 && !job.NewPage()) break;
        QPainter& painter = job.Painter();
        painter.save();
        painter.scale(scale, scale);
        // The translation lifts page n's slice to the top of the sheet, and the clip rectangle
        // limits drawing to that slice.
        painter.translate(0, -n * laid.height());
        doc->drawContents(&painter, QRectF(0, n * laid.height(), laid.width(), laid.height()));
        painter.restore();
        emit StatusText(PrintProgressText(PrintStage::Impression, PrintStep::Proceeding, n + 1));
    }
    const PrintEnd end = job.Finish();
    // The flag is shared because the callback may run now or after this method returns.
    const auto printed = std::make_shared<bool>(false);
    end.WhenKnown(this, *m_services.Dialogs, [this, pages, printed](const PrintEnd::Told& told) {
        *printed = TellPrint(*m_services.Dialogs, T(AnalysesTexts::ImpressionImpossible), told,
                             [this](const QString& text) { emit StatusText(text); });
        if (*printed) emit StatusText(PrintProgressText(PrintStage::Impression, PrintStep::Finished, pages));
    });
    // Its document on its way to the print queue.
    if (!end.Known()) emit StatusText(T(AppTexts::PrintingStarted));
    // The result is true only when the end is known on return and the print was told as done; a
    // pending end returns false.
    return end.Known() && *printed;
}
