// Writes the files the build ships beside the program, all drawn or written
// by our own code: the two language-help pictures as JPEG bytes in a C++
// source, and, for installing, the desktop entry, the MIME package and the icons.
//   make_pictures OUTPUT_FOLDER
#include "platform/desktop_files.h"
#include "platform/document_icons.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace {

using namespace z2;

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(path.section('/', 0, -2));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

std::vector<unsigned char> jpegOf(const QImage& picture) {
    // Three bytes a pixel in the order red, green, blue, as input_components and in_color_space
    // declare below.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct compress{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before jpeg_create_compress, which can already report
    // through it. The standard handler ends the program on a fatal error, so the caller gets no
    // failure to check.
    compress.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compress);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&compress, &buffer, &size);
    compress.image_width = static_cast<JDIMENSION>(rgb.width());
    compress.image_height = static_cast<JDIMENSION>(rgb.height());
    compress.input_components = 3;
    compress.in_color_space = JCS_RGB;
    // The defaults depend on the colour space set above and would overwrite a quality set earlier,
    // so the order stays.
    jpeg_set_defaults(&compress);
    jpeg_set_quality(&compress, 90, TRUE);
    jpeg_start_compress(&compress, TRUE);
    while (compress.next_scanline < compress.image_height) {
        // Rows are handed over one at a time because QImage may pad each to a multiple of four
        // bytes. The cast only satisfies libjpeg's signature; the pixels are read, not changed.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(compress.next_scanline)));
        jpeg_write_scanlines(&compress, &row, 1);
    }
    jpeg_finish_compress(&compress);
    // libjpeg allocates and grows the buffer itself, and pointer and size are final only after
    // jpeg_finish_compress. jpeg_destroy_compress does not free it, so free does.
    std::vector<unsigned char> jpeg(buffer, buffer + size);
    jpeg_destroy_compress(&compress);
    std::free(buffer);
    return jpeg;
}

// A settings window of our own drawing: a title bar, tabs with one of them
// chosen, and the rows of that tab.
// The list of the last row shows `choice`, framed red when it is the one to take.
QImage settingsPicture(const QStringList& tabs, int chosen, const QStringList& rows, const QString& choice,
                       bool marked) {
    QImage picture(300, 190, QImage::Format_RGB32);
    picture.fill(QColor(236, 233, 216));
    QPainter painter(&picture);
    painter.fillRect(0, 0, 300, 22, QColor(40, 80, 170));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(6, 0, 290, 22), Qt::AlignVCenter, "Regional and Language Options");
    font.setBold(false);
    font.setPixelSize(11);
    painter.setFont(font);
    int left = 8;
    for (int i = 0; i < tabs.size(); ++i) {
        // The width follows the text: one 60 pixels wide gives a tab of 74, and the next tab
        // starts 76 further on. Tabs that pass the right edge of the picture are cut off.
        const int width = painter.fontMetrics().horizontalAdvance(tabs[i]) + 14;
        const QRect tab(left, 30, width, 20);
        // The chosen tab has the colour of the panel below it, so the two read as one sheet.
        painter.fillRect(tab, i == chosen ? QColor(252, 252, 254) : QColor(225, 222, 205));
        painter.setPen(Qt::gray);
        painter.drawRect(tab);
        painter.setPen(Qt::black);
        painter.drawText(tab, Qt::AlignCenter, tabs[i]);
        left += width + 2;
    }
    painter.fillRect(QRect(8, 50, 284, 130), QColor(252, 252, 254));
    painter.setPen(Qt::gray);
    painter.drawRect(QRect(8, 50, 284, 130));
    int top = 60;
    for (const QString& row : rows) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(18, top, 260, 18), Qt::AlignVCenter, row);
        top += 22;
    }
    // The list stands one step below the last row: two rows put it at 60 + 2 * 22 = 104. The panel
    // ends at 180, so at most four rows leave room for it.
    const QRect box(18, top, 200, 20);
    painter.fillRect(box, Qt::white);
    painter.setPen(marked ? QPen(QColor(200, 40, 40), 2) : QPen(Qt::gray, 1));
    painter.drawRect(box);
    painter.setPen(Qt::black);
    painter.drawText(box.adjusted(6, 0, 0, 0), Qt::AlignVCenter, choice);
    return picture;
}

QByteArray arrayOf(const char* name, const std::vector<unsigned char>& bytes) {
    // A const at namespace scope is local to its source file unless declared extern, and the
    // program links to these arrays. Taking the size with sizeof keeps it in step with the bytes.
    QByteArray source = QByteArray("extern const unsigned char ") + name + "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        source += (i % 24 == 0 ? "\n    " : " ") + QByteArray::number(bytes[i]) + ',';
    }
    source += "\n};\nextern const std::size_t " + QByteArray(name) + "Size = sizeof(" + name + ");\n";
    return source;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so this must come
    // first. It lets the tool run on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted after QGuiApplication, which removes the options it knows from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QStringList tabs{"Regional Options", "Languages", "Advanced"};
    const QStringList rows{"Language for non-Unicode programs:", "Select a language to match:"};
    // Index 2 chooses the Advanced tab in both pictures; they differ in the language shown and in
    // the red frame.
    const QImage first = settingsPicture(tabs, 2, rows, "English (United States)", false);
    const QImage second = settingsPicture(tabs, 2, rows, "Russian", true);
    QByteArray source = "// Written by make_pictures: the language-help pictures, drawn by our own code.\n"
                        "#include \"resources/lang_help_pictures.h\"\n\nnamespace z2 {\n\n";
    source += arrayOf("LangHelpPicture1", jpegOf(first)) + '\n' + arrayOf("LangHelpPicture2", jpegOf(second));
    source += "\n}  // namespace z2\n";

    bool written = writeFile(out + "/lang_help_pictures.cpp", source);
    // writeFile stands left of && here and below, so the remaining files are still tried after one
    // fails and the failure is kept.
    written = writeFile(out + "/share/applications/" + DesktopEntryId, DesktopEntry(DesktopExec("Zorvak2Editor"))) &&
              written;
    written = writeFile(out + "/share/mime/packages/" + MimePackageName, MimePackageXml()) && written;
    const QString icons = out + "/share/icons/hicolor/48x48/";
    written = writeFile(icons + "apps/" + ProgramIconName + ".png", ProgramIconPng()) && written;
    for (std::size_t i = 0; i < SaveFileTypes.size(); ++i)
        written = writeFile(icons + "mimetypes/" + DocumentIconName(SaveFileTypes[i]) + ".png",
                            DocumentIconPng(static_cast<int>(i))) &&
                  written;
    if (!written) std::fprintf(stderr, "make_pictures: cannot write into %s\n", argv[1]);
    // 1 means a file could not be written, 2 above a wrong call; both let a build step stop.
    return written ? 0 : 1;
}
