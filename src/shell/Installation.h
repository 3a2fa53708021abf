#pragma once
// Settings of the installation, kept in "Installazione.ini" beside the program: the password of the
// first access and the maker's web and mail addresses. Not part of the user's data.
#include <QString>

QString InstallationFile();
QString InitialPassword();
// The maker's web page, always with its scheme ("https://" added when missing).
QString MakerWebSite();
QString MakerMail();
