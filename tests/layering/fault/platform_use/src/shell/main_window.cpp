// Tells whether top, never null here, inherits QMessageBox by class name.
bool isQuestion(const QWidget* top)
{
    return top->inherits("QMessageBox");
}
