// Never compiled: the window texts check reads it and must find exactly the five calls
// marked "fault", and nothing in the rest.

void Faults::build()
{
  menu->addAction("Bare");                                       // fault
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Title"),  // fault
                  tr("Translated"), QMessageBox::Ok, this);
  button->setToolTip(tip + QStringLiteral(" (more)"));                       // fault
  table->setAccessibleName(QLatin1String("Name"));                           // fault
  QMessageBox::information(this, tr("Title"), QStringLiteral("Bare text"));  // fault

  menu->addAction(tr("Fine"));
  setObjectName(QStringLiteral("notForPlayers"));
  setWindowTitle(QCoreApplication::translate("Faults", "Fine, with (brackets)"));
  // setToolTip(QStringLiteral("commented out"));
  setToolTip(QStringLiteral(" - "));
  /* setAccessibleName("commented out too"); */
  status->setText(tr("%1 (%n left)", "", n).arg(name));
}
