/*
 * Includes Qt serial port and settings headers, declares a null printer pointer.
 */
#include <QSerialPort>
#include <QSettings>
QPrinter* printer = nullptr;
