#include "analyses/AnalysesTab.h"

#include "analyses/AnalysesState.h"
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
#include "session/Session.h"
#include "widgets/Hints.h"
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
#include <QPrintDialog>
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

namespace {
constexpr int kFirstReportDraws = 30;
// The report's text width in the text file.
constexpr int kLargeurTexte = 100;

QString T(const char* text) { return QString::fromUtf8(text); }

// The pictures of the HTML page, written as BMP files beside it, named from its base name and
// drawn on the style's background colour.
class BmpPictureFiles : public ReportPictureFiles {
public:
    BmpPictureFiles(const QString& htmlPath, ReportLook look) : m_info(htmlPath), m_look(look) {}
    OutcomeOf<QString> PictureFile(int image) override {
        QImage out(ReportPicture(image).size(), QImage::Format_RGB32);
        out.fill(QColor::fromRgb(ReportStyles(m_look).Background));
        QPainter(&out).drawImage(0, 0, ReportPicture(image));
        return Write(out, T(AnalysesTexts::ImagePicture).arg(m_info.completeBaseName()).arg(++m_count));
    }
    OutcomeOf<QString> BackgroundFile() override {
        return Write(ReportTile(m_look), T(AnalysesTexts::ImageFond).arg(m_info.completeBaseName()));
    }

private:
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
    setObjectName(QStringLiteral("Keno4"));

    auto* heading = new QLabel(QStringLiteral("Analyses diverses \nselon l'intervalle\ndes tirages désiré"), this);
    heading->setObjectName(QStringLiteral("RxLabel3"));
    heading->setAlignment(Qt::AlignHCenter);
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() * 1.2);
    heading->setFont(hf);

    const auto makeEdit = [this](const char* name, const char* hint) {
        auto* e = new SpinEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(5);
        e->SetKeyGuard(true);
        e->SetSelectAllOnClick(true);
        e->SetRange(1, 1);
        e->setFixedWidth(80);
        SetHint(e, QString::fromUtf8(hint));
        return e;
    };
    m_inf = makeEdit("RxSpinEditStats3", "Choisissez le tirage inférieur pour les analyses");
    m_sup = makeEdit("RxSpinEditStats32", "Choisissez le tirage supérieur pour les analyses");
    auto* labelInf = new QLabel(QStringLiteral("Tirage inf :"), this);
    labelInf->setObjectName(QStringLiteral("RxLabelInf"));
    auto* labelSup = new QLabel(QStringLiteral("Tirage sup :"), this);
    labelSup->setObjectName(QStringLiteral("RxLabelSup"));

    m_view = new QTextBrowser(this);
    m_view->setObjectName(QStringLiteral("RichView1"));
    m_view->setOpenLinks(false);
    m_view->setUndoRedoEnabled(false);
    QPalette pal = m_view->palette();
    pal.setColor(QPalette::Base, QColor(0x00, 0x0E, 0x00));
    pal.setColor(QPalette::Text, Qt::white);
    m_view->setPalette(pal);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The tile stays in place while the text scrolls: the whole view repaints rather than moving
    // its pixels (which would carry the tile along and leave a seam).
    for (QScrollBar* bar : {m_view->verticalScrollBar(), m_view->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, m_view->viewport(), qOverload<>(&QWidget::update));
    // The text is no wider than the scaled maximum, narrower when the view is.
    m_view->viewport()->installEventFilter(this);
    m_view->installEventFilter(this);
    connect(m_view, &QTextBrowser::anchorClicked, this, &AnalysesTab::JumpTo);
    connect(m_view, qOverload<const QUrl&>(&QTextBrowser::highlighted), this, &AnalysesTab::Hovered);

    // The view's menu: the word last right-clicked, copy, select all.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_menu = new QMenu(m_view);
    m_menu->setObjectName(QStringLiteral("PopupMenu2"));
    m_motClique = m_menu->addAction(T(AnalysesTexts::MotClique));
    m_motClique->setObjectName(QStringLiteral("motclique"));
    m_menu->addSeparator();
    QAction* copy = m_menu->addAction(T(AnalysesTexts::Copier), this, &AnalysesTab::mitCopyClick);
    copy->setObjectName(QStringLiteral("mitCopy"));
    QAction* all = m_menu->addAction(T(AnalysesTexts::ToutSelectionner), this, &AnalysesTab::mitSelectAllClick);
    all->setObjectName(QStringLiteral("mitSelectAll"));
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (RichView1RVRightClick(pos)) m_menu->popup(m_view->viewport()->mapToGlobal(pos));
    });

    // The two looks and the background tile.
    auto* format = new QGroupBox(T(AnalysesTexts::GroupFormat), this);
    format->setObjectName(QStringLiteral("GroupBox3"));
    m_style1 = new QRadioButton(T(AnalysesTexts::Style1), format);
    m_style1->setObjectName(QStringLiteral("RadioButtonStyle1"));
    m_style2 = new QRadioButton(T(AnalysesTexts::Style2), format);
    m_style2->setObjectName(QStringLiteral("RadioButtonStyle2"));
    m_fond = new QCheckBox(T(AnalysesTexts::FondEcran), format);
    m_fond->setObjectName(QStringLiteral("CheckBox5"));
    m_style1->setChecked(true);
    m_fond->setChecked(true);
    auto* formatLayout = new QVBoxLayout(format);
    formatLayout->addWidget(m_style1);
    formatLayout->addWidget(m_style2);
    formatLayout->addWidget(m_fond);
    // The keyboard applies a style as the mouse does: the button checked is the style shown.
    connect(m_style1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) ApplyAnalysisStyle1();
    });
    connect(m_style2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) ApplyAnalysisStyle2();
    });
    connect(m_fond, &QCheckBox::toggled, this, &AnalysesTab::CheckBox5Click);

    const auto makeButton = [this](const char* caption, const char* name, const char* hint) {
        auto* b = new QPushButton(T(caption), this);
        b->setObjectName(QLatin1String(name));
        SetHint(b, T(hint));
        return b;
    };
    m_html = makeButton(AnalysesTexts::BoutonHtml, "BitBtnHtml", AnalysesTexts::HintHtml);
    m_texte = makeButton(AnalysesTexts::BoutonTexte, "BitBtnTexte", AnalysesTexts::HintTexte);
    m_imprimer = makeButton(AnalysesTexts::BoutonImprimer, "BitBtnImprimer", AnalysesTexts::HintImprimer);
    connect(m_html, &QPushButton::clicked, this, &AnalysesTab::HtmlClick);
    connect(m_texte, &QPushButton::clicked, this, &AnalysesTab::TexteClick);
    connect(m_imprimer, &QPushButton::clicked, this, &AnalysesTab::ImprimerClick);

    auto* bounds = new QGridLayout;
    bounds->addWidget(labelInf, 0, 0);
    bounds->addWidget(m_inf, 0, 1);
    bounds->addWidget(labelSup, 1, 0);
    bounds->addWidget(m_sup, 1, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(heading);
    side->addSpacing(16);
    side->addLayout(bounds);
    side->addSpacing(16);
    side->addWidget(format);
    side->addSpacing(16);
    for (QPushButton* b : {m_html, m_texte, m_imprimer}) side->addWidget(b);
    side->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side);
    layout->addWidget(m_view, 1);

    connect(m_inf, &SpinEdit::Changed, this, &AnalysesTab::RxSpinEditStats3Change);
    connect(m_sup, &SpinEdit::Changed, this, &AnalysesTab::RxSpinEditStats32Change);
}

void AnalysesTab::BindStartup(StartupSequence& seq) { seq.Bind(Phase::RapportAnalyses, [this] { ShowFirstReport(); }); }

void AnalysesTab::ShowFirstReport() {
    const int last = m_session.Draws().NbTirages();
    if (last < 1) return;
    // The last draw is the table's last row, whatever the table holds.
    m_inf->SetRange(1, last);
    m_sup->SetRange(1, last);
    m_sup->SetValue(last);
    m_inf->SetValue(std::max(1, last - kFirstReportDraws + 1));
}

void AnalysesTab::RxSpinEditStats3Change() { BoundChanged(m_inf, m_sup, true); }
void AnalysesTab::RxSpinEditStats32Change() { BoundChanged(m_sup, m_inf, false); }

// Every change that leaves a number in the edit brings the other bound into order and writes the
// value back; the handlers nest (pushing the other bound, writing a clamped value back) and the
// report is built once, for the final values, when the outermost one ends.
void AnalysesTab::BoundChanged(SpinEdit* mine, SpinEdit* other, bool lower) {
    const QString text = mine->text();
    if (text.isEmpty()) return;
    ++m_nesting;
    const int n = mine->Value();  // digits only; clamped to 1..the last draw
    if (lower ? other->Value() < n : other->Value() > n) other->SetValue(n);
    if (mine->text() != QString::number(n)) mine->setText(QString::number(n));
    --m_nesting;
    if (m_nesting == 0) BuildReport();
}

void AnalysesTab::BuildReport() {
    const std::shared_ptr<const ReportDocument> doc =
        m_session.Analyses().Rebuild(m_session.Draws().DrawTable, m_inf->Value(), m_sup->Value());
    if (doc) Show(*doc);
}

// The new document is made whole before it replaces the one shown.
void AnalysesTab::Show(const ReportDocument& doc) {
    QTextDocument* old = m_view->document();
    // The view's first document belongs to the view's own text control, which frees it itself.
    const bool ours = old && old->parent() == m_view;
    m_fontScale = FontScale();
    m_view->setExtraSelections({});
    m_view->setDocument(RenderReport(doc, m_look, m_fontScale, m_view));
    if (ours) delete old;
    ApplyTextWidth();
    ApplyBackground();
}

// At most 780 design units of text between the view's margins.
void AnalysesTab::ApplyTextWidth() {
    const int most = RoundHalfUp(780 * m_session.Echelles().EchelleEcran);
    const int margins = 2 * int(m_view->document()->documentMargin());
    const int width = std::min(most + margins, m_view->viewport()->width());
    if (m_view->lineWrapMode() == QTextEdit::FixedPixelWidth && m_view->lineWrapColumnOrWidth() == width) return;
    m_view->setLineWrapMode(QTextEdit::FixedPixelWidth);
    m_view->setLineWrapColumnOrWidth(width);
}

bool AnalysesTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view->viewport() && event->type() == QEvent::Resize) ApplyTextWidth();
    // The copy keys copy the selection's text as "&Copier" does, without the pictures.
    if (watched == m_view && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        const QTextCursor selection = m_view->textCursor();
        if (selection.hasSelection()) QApplication::clipboard()->setText(SelectedText());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The styles' sizes follow the screen's scale, which the start-up measures after the first
// report is built.
double AnalysesTab::FontScale() const {
    const ScaleFactors& f = m_session.Echelles();
    return f.EchelleFonte * 1.19 * f.EchelleDialogue;
}

void AnalysesTab::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (FontScale() == m_fontScale) return;
    if (const std::shared_ptr<const ReportDocument> doc = m_session.Analyses().Rapport()) Show(*doc);
}

// A link leads where the document it belongs to says, whatever the edits hold now.
void AnalysesTab::JumpTo(const QUrl& url) {
    if (!url.fragment().isEmpty()) {
        m_view->scrollToAnchor(url.fragment());
        return;
    }
    const std::shared_ptr<const ReportDocument> doc = m_session.Analyses().Rapport();
    const std::optional<int> link = ReportLinkOfHref(url.toString());
    if (!doc || !link) return;
    const std::optional<int32_t> target = ReportLinkTarget(*doc, *link);
    if (!target) return;
    m_view->scrollToAnchor(*target == ReportDocument::VersSommaire ? ReportSummaryAnchor() : ReportAnchor(*target));
}

// The link under the mouse takes the style's hover colour, as long as the mouse is over it.
void AnalysesTab::ShowHoveredLink(const QUrl& url) {
    QList<QTextEdit::ExtraSelection> marks;
    const QString href = url.toString();
    if (!href.isEmpty()) {
        const QColor hover = QColor::fromRgb(ReportStyles(m_look).HoverLink);
        for (QTextBlock b = m_view->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment piece = it.fragment();
                if (!piece.isValid() || !piece.charFormat().isAnchor() || piece.charFormat().anchorHref() != href) continue;
                QTextEdit::ExtraSelection mark;
                mark.cursor = QTextCursor(m_view->document());
                mark.cursor.setPosition(piece.position());
                mark.cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
                mark.format.setForeground(hover);
                marks << mark;
            }
    }
    m_view->setExtraSelections(marks);
}

void AnalysesTab::Hovered(const QUrl& url) {
    ShowHoveredLink(url);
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
        const QSignalBlocker b1(m_style1), b2(m_style2);
        (look == ReportLook::Style1 ? m_style1 : m_style2)->setChecked(true);
    }
    if (const std::shared_ptr<const ReportDocument> doc = m_session.Analyses().Rapport()) {
        const int top = m_view->verticalScrollBar()->value();
        Show(*doc);
        m_view->verticalScrollBar()->setValue(top);
    } else {
        ApplyBackground();
    }
}

void AnalysesTab::CheckBox5Click() { ApplyBackground(); }

// The tile stays in place while the text scrolls; without it, the style's plain colour.
void AnalysesTab::ApplyBackground() {
    QPalette pal = m_view->palette();
    const QColor ground = QColor::fromRgb(ReportStyles(m_look).Background);
    pal.setBrush(QPalette::Base, m_fond->isChecked() ? QBrush(QPixmap::fromImage(ReportTile(m_look))) : QBrush(ground));
    pal.setColor(QPalette::Text, QColor::fromRgb(ReportStyles(m_look).Styles[0].Rgb));
    m_view->setPalette(pal);
    m_view->viewport()->update();
}

bool AnalysesTab::RichView1RVRightClick(const QPoint& viewportPos) {
    QAbstractTextDocumentLayout* layout = m_view->document()->documentLayout();
    const QPointF inDocument(viewportPos.x() + m_view->horizontalScrollBar()->value(),
                             viewportPos.y() + m_view->verticalScrollBar()->value());
    const int position = layout->hitTest(inDocument, Qt::ExactHit);
    // Nothing drawn there: no menu.
    if (position < 0) return false;
    const QTextBlock block = m_view->document()->findBlock(position);
    m_motClique->setText(ClickedWord(block.text(), position - block.position()));
    return true;
}

void AnalysesTab::mitCopyClick() {
    const QTextCursor selection = m_view->textCursor();
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    if (selection.hasSelection())
        clipboard->setText(SelectedText());
    else
        clipboard->setText(m_motClique->text() == T(AnalysesTexts::MotClique) ? QString() : m_motClique->text());
    m_collerEnabled = CopyEnablesPaste(m_motClique->text());
    emit CollerEnabledChanged(m_collerEnabled);
}

// The pictures (bullets, return marks) are no text.
QString AnalysesTab::SelectedText() const {
    return m_view->textCursor().selection().toPlainText().remove(QChar::ObjectReplacementCharacter);
}

void AnalysesTab::mitSelectAllClick() {
    m_view->selectAll();
    m_view->viewport()->update();
}

void AnalysesTab::HtmlClick() {
    const std::shared_ptr<const ReportDocument> doc = m_session.Analyses().Rapport();
    if (!doc) return;
    const QString path = m_services.FileDialogs->SaveFileName(T(AnalysesTexts::TitreHtml), m_session.Dossiers().DataFolder(),
                                                              T(AnalysesTexts::FiltreHtml), QStringLiteral("htm"));
    if (path.isEmpty()) return;
    const int n = doc->NbTirages();
    ReportHtmlOptions options;
    options.Title = n == 1 ? T(AnalysesTexts::TitreDocumentUn).arg(doc->LowerRow + 1)
                           : T(AnalysesTexts::TitreDocument).arg(n).arg(doc->LowerRow + 1).arg(doc->UpperRow + 1);
    options.Background = m_fond->isChecked();
    options.FontScale = m_fontScale;
    BmpPictureFiles pictures(path, m_look);
    const OutcomeOf<QByteArray> html = ReportHtml(*doc, ReportStyles(m_look), options, pictures);
    const Outcome saved = html ? SaveReportFile(path, html.value()) : html.status();
    if (!saved)
        m_services.Dialogs->ShowInfoDialog(T(AnalysesTexts::TitreErreur), T(AppTexts::MessageTitle), saved.message());
}

void AnalysesTab::TexteClick() {
    const std::shared_ptr<const ReportDocument> doc = m_session.Analyses().Rapport();
    if (!doc) return;
    const QString path = m_services.FileDialogs->SaveFileName(T(AnalysesTexts::TitreTexte), m_session.Dossiers().DataFolder(),
                                                              T(AnalysesTexts::FiltreTexte), QStringLiteral("txt"));
    if (path.isEmpty()) return;
    const Outcome saved = SaveReportFile(path, ReportText(*doc, kLargeurTexte));
    if (!saved)
        m_services.Dialogs->ShowInfoDialog(T(AnalysesTexts::TitreErreur), T(AppTexts::MessageTitle), saved.message());
}

// The printer's dialog is window-modal: printing starts once it is accepted.
void AnalysesTab::ImprimerClick() {
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    auto* dialog = new QPrintDialog(m_printer.get(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, qOverload<>(&QDialog::accepted), this, [this] { PrintReport(*m_printer); });
    dialog->open();
}

void AnalysesTab::PrintReport(QPrinter& printer) {
    printer.setPageMargins(QMarginsF(3, 7, 2, 6), QPageLayout::Millimeter);
    std::unique_ptr<QTextDocument> doc(m_view->document()->clone());
    doc->documentLayout()->setPaintDevice(&printer);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    doc->setPageSize(page.size());
    emit StatusText(PrintProgressText(PrintStage::Pagination, PrintStep::Starting, 0));
    const int pages = doc->pageCount();
    for (int n = 1; n <= pages; ++n) emit StatusText(PrintProgressText(PrintStage::Pagination, PrintStep::Proceeding, n));
    emit StatusText(PrintProgressText(PrintStage::Pagination, PrintStep::Finished, pages));
    emit StatusText(PrintProgressText(PrintStage::Impression, PrintStep::Starting, 0));
    QPainter painter(&printer);
    for (int n = 0; n < pages; ++n) {
        if (n > 0) printer.newPage();
        painter.save();
        painter.translate(0, -n * page.height());
        doc->drawContents(&painter, QRectF(0, n * page.height(), page.width(), page.height()));
        painter.restore();
        emit StatusText(PrintProgressText(PrintStage::Impression, PrintStep::Proceeding, n + 1));
    }
    painter.end();
    emit StatusText(PrintProgressText(PrintStage::Impression, PrintStep::Finished, pages));
}
