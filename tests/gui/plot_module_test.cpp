// The program finds the plot's module from its own folder, as installed: this test is built
// beside the program (in app/) and, as the program, does not link the module. The patients
// window it opens shows the plot, not the note that the plot is missing.
#include <QTest>

#include "shell/patients_window.h"
#include "shell/store_link.h"

class PlotModuleTest : public QObject {
  Q_OBJECT

 private slots:
  void foundFromTheProgramsFolder() {
    // The window reads its store only when asked to: none is opened.
    triagon::StoreLink store;
    triagon::PatientsWindow window(store);
    QVERIFY2(window.plot()->inherits("QChartView"),
             qPrintable(window.plot()->property("text").toString()));
  }
};

QTEST_MAIN(PlotModuleTest)
#include "plot_module_test.moc"
