/*
 * Defines the message pairs that the header declares extern, with the Russian wording first and
 * the English one second.
 */
#include "app/frame_texts.h"

namespace z2 {

// The extern declaration in the included header gives this constant external linkage; a
// namespace-scope const without one stays local to its source file, and users elsewhere would not
// link.
const LocalText MsgCriticalError{
    "Обнаружена критическая ошибка.\r\n"
    "\r\n"
    "Возможные причины:\r\n"
    "1. Обнаружено значение, которое выходит за рамки допустимого диапазона;\r\n"
    "2. Файл сохранения игры поврежден.\r\n"
    "\r\n"
    "Во избежание потери данных функция сохранения отключена.",
    "A critical error has occured.\r\n"
    "\r\n"
    "Possible reasons:\r\n"
    "1. The out of range value is detected;\r\n"
    "2. The Save file seems to be damaged.\r\n"
    "\r\n"
    "To prevent a data damage the Save feature is disabled."};

const LocalText MsgRegistryError{"Ошибка записи данных в реестр", "Registry I/O error"};

const LocalText MsgProgramPathUnusable{
    "Путь к программе нельзя записать в ярлык программы.\r\n"
    "Переместите программу в другую папку и повторите.",
    "The program's path cannot be named in a desktop entry.\r\n"
    "Move the program to another folder and try again."};

}  // namespace z2
