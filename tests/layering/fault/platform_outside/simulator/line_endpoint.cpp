#include <QtSerialPort/QSerialPortInfo>
