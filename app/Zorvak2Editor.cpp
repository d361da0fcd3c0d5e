// Program entry: the application object, the main window, the message loop.
#include "app/MainForm.h"
#include "app/editor_state.h"
#include "platform/application.h"
#include "platform/prompter.h"

int main(int argc, char** argv) {
    z2::Application application(argc, argv);
    z2::EditorState state;
    z2::QtPrompter prompter;
    z2::TForm1 form(state, prompter, QCoreApplication::arguments().mid(1));
    form.show();
    return application.exec();
}
