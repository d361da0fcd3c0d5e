// Program entry: the application object, the main window, the message loop.
#include "app/MainForm.h"
#include "savegame/editing/editor_state.h"
#include "platform/application.h"
#include "platform/prompter.h"

int main(int argc, char** argv) {
    z2::Application application(argc, argv);
    z2::EditorState state;
    z2::QtPrompter prompter;
    // The file names as the bytes given: a name need not be valid UTF-8.
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i) arguments << QByteArray(argv[i]);
    z2::TForm1 form(state, prompter, arguments);
    form.show();
    return application.exec();
}
