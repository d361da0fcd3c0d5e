/*
 * Makes the two Help menu dialogs, both of a fixed size and centred on the window that owns them.
 * Each constructor first has its controls built from a row table into the dialog's own registry,
 * then fetches them by name to set fonts, texts, pictures and clicks, so nothing can be looked up
 * before buildControls has run. The about box takes its details from the version record and renews
 * its title when shown; the language help is complete once constructed.
 */
#include "app/AboutForm.h"

#include "app/window_tables.h"
#include "platform/accessible_names.h"
#include "platform/document_icons.h"
#include "platform/events.h"
#include "platform/font_style.h"
#include "platform/jpeg_image.h"
#include "platform/version_block.h"
#include "resources/lang_help_pictures.h"
#include "savegame/tables/two_language_table.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace z2 {

namespace {

inline constexpr TwoLanguageTable<1> CaptionDesignedBy{"Автор:", "Designed by:"};
// The Russian title begins with a Latin capital O.
inline constexpr TwoLanguageTable<1> CaptionAbout{"O Программе", "About"};

constexpr QSize AboutClientArea{330, 182};
constexpr QSize LangHelpClientArea{634, 354};
constexpr int AuthorGap = 5;

QString fromText(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The size is set first because the move uses it. For the about box rect().center() is (164, 90),
// so an owner whose frame centre is at (500, 400) puts the dialog's corner at (336, 310).
void centreOn(QDialog& dialog, const QWidget& owner, QSize clientArea) {
    dialog.setFixedSize(clientArea);
    dialog.move(owner.frameGeometry().center() - dialog.rect().center());
}

// A value the version record holds replaces the label's placeholder.
void showIfSet(QLabel& label, const QString& value) {
    if (!value.isEmpty()) label.setText(value);
}

}  // namespace

TAboutBox::TAboutBox(QWidget& owner, int langIndex) : QDialog(&owner), langIndex_(langIndex) {
    setObjectName("AboutBox");
    buildControls(components_, *this, AboutBoxRows);
    // Stands only until the box is shown, when FormShow puts the title in the language of
    // langIndex_.
    setWindowTitle("About");
    FormCreate();
    centreOn(*this, owner, AboutClientArea);
}

void TAboutBox::FormCreate() {
    auto& title = components_.get<QLabel>("Label1");
    QFont large = title.font();
    // Pixels, the unit of the fixed client area, not points, which change with the screen's DPI.
    large.setPixelSize(20);
    large.setBold(true);
    large.setItalic(true);
    title.setFont(large);
    components_.get<QLabel>("Image1").setPixmap(ProgramIcon());

    auto& authorLabel = components_.get<QLabel>("AuthorLabel");
    authorLabel.setText(fromText(text(CaptionDesignedBy, langIndex_)));
    authorLabel.adjustSize();
    auto& author = components_.get<QLabel>("Author");
    // The name follows its caption, whose width differs by language, so this comes after
    // adjustSize. A caption at x 10 that is 60 wide puts the name at 10 + 60 + 5 = 75.
    author.move(authorLabel.x() + authorLabel.width() + AuthorGap, author.y());

    const VersionBlock& version = versionBlock();
    components_.get<QLabel>("Version").setAlignment(Qt::AlignCenter);
    showIfSet(components_.get<QLabel>("Version"), version.fileVersion);
    showIfSet(components_.get<QLabel>("Date"), version.buildDate);
    showIfSet(author, version.companyName);

    auto& mail = components_.get<QLabel>("Label3");
    // Set without showIfSet: an empty address leaves the label empty instead of showing a
    // placeholder. Label3Click reads the address back from this label.
    mail.setText(version.contactAddress);
    QFont underlined = mail.font();
    underlined.setUnderline(true);
    mail.setFont(underlined);
    setFontColour(mail, Qt::blue);
    mail.setCursor(Qt::PointingHandCursor);
    onPictureClick(mail, [this] { Label3Click(); });

    auto& ok = components_.get<QPushButton>("OKButton");
    ok.setDefault(true);
    // Tab reaches the mail link, but the box opens on OK, so that Enter closes it.
    ok.setFocus();
    onClick(ok, this, [this] { accept(); });
}

// The box titles itself in the active language.
void TAboutBox::FormShow() { setWindowTitle(fromText(text(CaptionAbout, langIndex_))); }

void TAboutBox::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// The desktop's mail program, if there is one; a failure shows nothing.
void TAboutBox::Label3Click() {
    QDesktopServices::openUrl(QUrl("mailto:" + components_.get<QLabel>("Label3").text()));
}

// CustomizeWindowHint drops the default title bar buttons, so the title and the close button are
// asked for by name.
TLangHelp::TLangHelp(QWidget& owner)
    : QDialog(&owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("LangHelp");
    buildControls(components_, *this, LangHelpRows);
    setWindowTitle("Language Help");
    auto& heading = components_.get<QLabel>("StaticText1");
    QFont bold = heading.font();
    bold.setBold(true);
    heading.setFont(bold);
    // Each picture shows a step of the texts, and is read by it.
    const struct {
        const char* image;
        const unsigned char* bytes;
        std::size_t size;
        const char* step;
    } pictures[] = {{"Image1", LangHelpPicture1, LangHelpPicture1Size, "StaticText3"},
                    {"Image2", LangHelpPicture2, LangHelpPicture2Size, "StaticText4"}};
    for (const auto& picture : pictures) {
        auto& image = components_.get<QLabel>(picture.image);
        image.setPixmap(QPixmap::fromImage(DecodeJpeg(picture.bytes, picture.size)));
        // Fits the label to the picture just set, so it has to follow setPixmap.
        image.adjustSize();
        setPictureName(image, components_.get<QLabel>(picture.step).text());
    }
    auto& ok = components_.get<QPushButton>("BitBtn1");
    ok.setDefault(true);
    onClick(ok, this, [this] { accept(); });
    centreOn(*this, owner, LangHelpClientArea);
}

}  // namespace z2
