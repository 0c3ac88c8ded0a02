/*
 * Creates the Qt interface and runs the application on it.
 */
#include "platform/qt/interface_qt.h"
#include "shell/application.h"

int main(int argc, char** argv) {
    const auto interface = talvix::cree_interface_qt(argc, argv);
    talvix::Application(*interface).lance_application();
}
